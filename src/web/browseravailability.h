#pragma once

// Whether a browser view can be made in this process without ending it. The
// browser engine does not report its start-up failures: it ends the whole
// process (running as root with its sandbox on, its helper executable or its
// resources not found, no application-wide OpenGL context to draw through).
// These checks mirror the engine's own, so that the program takes its failure
// paths instead. They only look: turning the sandbox off is for the user to
// decide, never the program.

#include <functional>

enum class BrowserAvailability {
    Available,
    NoApplication,    // widgets need a QApplication
    NoSharedContext,  // no application-wide OpenGL context is installed
    RootWithSandbox,  // the engine refuses to run its sandbox as root
    HelperMissing,    // no QtWebEngineProcess where the engine looks
    ResourcesMissing, // no qtwebengine_resources.pak where the engine looks
};

using AvailabilityCheck = std::function<BrowserAvailability()>;

BrowserAvailability checkBrowserAvailability();
