// SPDX-License-Identifier: MIT
#include "dropped_copy.h"

namespace quillory {

void DropCopy(QDropEvent& event, const QMimeData& data, bool onlyAsCopy,
              const std::function<void(QDropEvent*)>& handle) {
    QDropEvent copy(event.position(), onlyAsCopy ? Qt::CopyAction : event.possibleActions(), &data,
                    event.buttons(), event.modifiers(), event.type());
    handle(&copy);
    event.setDropAction(copy.dropAction());
    event.setAccepted(copy.isAccepted());
}

}  // namespace quillory
