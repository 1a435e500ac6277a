// SPDX-License-Identifier: MIT
// A drop handed on with data of the box's own in place of the dragged data, which is then read only once,
// and, where the box takes only part of it, offered only as a copy: a move would have its source delete
// what the box left out. What the box's own handling makes of the copy goes back to the original drop.
#pragma once

#include <QDropEvent>
#include <QMimeData>

#include <functional>

namespace quillory {

void DropCopy(QDropEvent& event, const QMimeData& data, bool onlyAsCopy,
              const std::function<void(QDropEvent*)>& handle);

}  // namespace quillory
