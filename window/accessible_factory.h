// SPDX-License-Identifier: MIT
// The one way the window gives a widget class an accessible interface of its own: a factory that Qt asks for
// every object that has no interface yet, newest factory first. Installing the same factory again changes
// nothing, as Qt keeps each factory once, so each widget installs its own as it is made.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

namespace quillory {

// The Interface, made from the object, for each object of class Widget; nothing for any other.
template <typename Widget, typename Interface>
[[nodiscard]] QAccessibleInterface* AccessibleInterfaceFor(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<Widget*>(object);
    return widget != nullptr ? new Interface(widget) : nullptr;
}

// Gives every Widget, from now on, the Interface.
template <typename Widget, typename Interface>
void InstallAccessibleInterface() {
    QAccessible::installFactory(&AccessibleInterfaceFor<Widget, Interface>);
}

}  // namespace quillory
