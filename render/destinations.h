#pragma once

#include <QString>
#include <optional>

#include "render/renderoptions.h"

// Whether every output of options goes to a place of its own: the message
// naming an output without a name, or two outputs that would write to the
// same file or folder (by any name, standard output's file among them) or
// both to standard output ("-"), one of them losing what the other wrote or
// mixing two formats.
std::optional<QString> destinationError(const RenderOptions& options);
