#pragma once

class TintraCMS;
class wxApp;

// What the application object does at start-up, shared with the start-up
// benchmark so that it measures the real thing.
void RegisterImageHandlers();
// The application's display name, which titles the toolkit's own error
// boxes, and message boxes that show every caption as given.
void SetUpApplication(wxApp& app);
TintraCMS* CreateMainWindow();
