// SPDX-License-Identifier: MIT
#include "menu_focus_heard.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace quillory {
namespace {

// What handled the reports before the filter: none, where Qt passes them to the platform itself.
QAccessible::UpdateHandler HandlerBefore = nullptr;

// A focus report of a control outside the menus, while a menu is open.
bool IsFocusBehindMenu(const QAccessibleEvent& event) {
    if (event.type() != QAccessible::Focus ||
        qobject_cast<QMenu*>(QApplication::activePopupWidget()) == nullptr) {
        return false;
    }
    const QObject* focused = event.object();
    return qobject_cast<const QMenu*>(focused) == nullptr &&
           qobject_cast<const QMenuBar*>(focused) == nullptr;
}

void ReportUnlessBehindMenu(QAccessibleEvent* event) {
    if (IsFocusBehindMenu(*event)) {
        return;
    }
    // Qt passes a report to the platform only where no handler is installed: the one before is put back for
    // this report.
    QAccessible::installUpdateHandler(HandlerBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&ReportUnlessBehindMenu);
}

}  // namespace

void KeepMenuFocusHeard() {
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(&ReportUnlessBehindMenu);
    if (current != &ReportUnlessBehindMenu) {
        HandlerBefore = current;
    }
}

}  // namespace quillory
