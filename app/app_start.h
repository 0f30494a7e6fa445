#pragma once

class TintraCMS;

// What the application object does at start-up, shared with the start-up
// benchmark so that it measures the real thing.
void RegisterImageHandlers();
TintraCMS* CreateMainWindow();
