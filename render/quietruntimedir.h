#pragma once

// Drops exactly Qt's notice that XDG_RUNTIME_DIR is not set (as for root,
// cron or CI): the renderer needs no runtime directory. Every other message,
// a wrong runtime directory included, still goes to Qt's own handler.
// Call before the application object is created.
void quietMissingRuntimeDir();
