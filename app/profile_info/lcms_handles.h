#pragma once

#include <memory>
#include <type_traits>

#include <lcms2.h>

// Little CMS's handles as owners: each is given back to Little CMS when it
// goes out of scope, on every path.
struct LcmsContextCloser {
    void operator()(cmsContext context) const { cmsDeleteContext(context); }
};
struct LcmsProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct LcmsTransformCloser {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
struct LcmsIt8Closer {
    void operator()(void* it8) const { cmsIT8Free(it8); }
};
using ContextPtr = std::unique_ptr<std::remove_pointer_t<cmsContext>, LcmsContextCloser>;
using ProfilePtr = std::unique_ptr<void, LcmsProfileCloser>;
using TransformPtr = std::unique_ptr<void, LcmsTransformCloser>;
using It8Ptr = std::unique_ptr<void, LcmsIt8Closer>;
