// SPDX-License-Identifier: MIT
// A box's text as the engine reads it: UTF-8, with each lone surrogate, which UTF-8 cannot hold, as U+FFFD,
// the replacement character, as the web page sends it too.
#pragma once

#include <QString>

#include <string>

namespace quillory {

[[nodiscard]] std::string WellFormedUtf8(const QString& text);

}  // namespace quillory
