// SPDX-License-Identifier: MIT
#include "menu_focus_heard.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace quillory {
namespace {

// What handled the reports before the filter: none, where Qt passes them to the platform itself.
QAccessible::UpdateHandler HandlerBefore = nullptr;

// The first command of a menu that has just opened, whose focus report waits for the menu's to be heard.
struct TWaitingCommand {
    QPointer<QMenu> Menu;
    int Command = -1;
};
TWaitingCommand Waiting;
// Whether the last focus report that went on was of an item of the menu bar.
bool MenuBarItemWasFocused = false;
// Tells of the waiting command once its pause is over.
QPointer<QTimer> CommandTimer;

void ReportUnlessBehindMenu(QAccessibleEvent* event);

void Report(QAccessibleEvent* event) {
    // Qt passes a report to the platform only where no handler is installed: the one before is put back for
    // this report.
    QAccessible::installUpdateHandler(HandlerBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&ReportUnlessBehindMenu);
}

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

void ReportWaitingCommand() {
    const TWaitingCommand command = std::exchange(Waiting, {});
    if (command.Menu != nullptr && command.Menu->isVisible()) {
        QAccessibleEvent focus(command.Menu.data(), QAccessible::Focus);
        focus.setChild(command.Command);
        Report(&focus);
    }
}

void ReportUnlessBehindMenu(QAccessibleEvent* event) {
    if (IsFocusBehindMenu(*event)) {
        return;
    }
    if (event->type() == QAccessible::Focus) {
        // Any newer focus report takes the place of a command still waiting.
        Waiting = {};
        auto* menu = qobject_cast<QMenu*>(event->object());
        if (menu != nullptr && MenuBarItemWasFocused && CommandTimer != nullptr) {
            MenuBarItemWasFocused = false;
            Waiting = {menu, event->child()};
            CommandTimer->start(CommandAfterItsMenu);
            return;
        }
        MenuBarItemWasFocused = qobject_cast<QMenuBar*>(event->object()) != nullptr;
    }
    Report(event);
}

}  // namespace

void KeepMenuFocusHeard() {
    if (CommandTimer == nullptr) {
        CommandTimer = new QTimer(QCoreApplication::instance());
        CommandTimer->setSingleShot(true);
        CommandTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(CommandTimer, &QTimer::timeout, &ReportWaitingCommand);
    }
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(&ReportUnlessBehindMenu);
    if (current != &ReportUnlessBehindMenu) {
        HandlerBefore = current;
    }
}

}  // namespace quillory
