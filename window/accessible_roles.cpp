// SPDX-License-Identifier: MIT
#include "accessible_roles.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QFrame>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace quillory {
namespace {

// The form as designed, inside the scroll area that shows it.
constexpr const char* DesignName = "Form1Design";

// The window: its children are the menu bar, above the form, then the designed form's parts, in the form's
// order, then the window's own other parts; the scroll area that shows the form, and its layers, are left
// out.
class TWindowAccessible : public QAccessibleWidget {
public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    [[nodiscard]] int childCount() const override { return int(Content().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QWidgetList content = Content();
        return index >= 0 && index < content.size() ? QAccessible::queryAccessibleInterface(content.at(index))
                                                    : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? int(Content().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    [[nodiscard]] QWidgetList Content() const {
        const auto* design = widget()->findChild<QWidget*>(QLatin1String(DesignName));
        const QWidgetList own = Parts(widget());
        QWidgetList content;
        std::copy_if(own.begin(), own.end(), std::back_inserter(content),
                     [](const QWidget* part) { return qobject_cast<const QMenuBar*>(part) != nullptr; });
        content += Parts(design);
        for (QWidget* part : own) {
            if (!part->isAncestorOf(design) && !content.contains(part)) {
                content.append(part);
            }
        }
        return content;
    }

    static QWidgetList Parts(const QWidget* whole) {
        QWidgetList parts;
        for (QObject* child : whole != nullptr ? whole->children() : QObjectList()) {
            auto* part = qobject_cast<QWidget*>(child);
            if (part != nullptr && !part->isWindow()) {
                parts.append(part);
            }
        }
        return parts;
    }
};

// A part of the designed form, the panel say: its parent is the window.
class TFormPartAccessible : public QAccessibleWidget {
public:
    TFormPartAccessible(QWidget* part, QAccessible::Role role) : QAccessibleWidget(part, role) {}

    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(widget()->window());
    }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (widget->isWindow() && widget->inherits("TForm1")) {
        return new TWindowAccessible(widget);
    }
    if (widget->objectName() == QLatin1String("Panel1") && qobject_cast<QFrame*>(widget) != nullptr) {
        return new TFormPartAccessible(widget, QAccessible::Pane);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(&Factory);
}

void LeaveOutHiddenScrollBars(QAbstractScrollArea& box) {
    // Qt lists every child widget of a text box, hidden ones too, but no window: the hidden holders of the
    // scroll bars become windows of their own, which nothing ever shows.
    for (QScrollBar* bar : {box.horizontalScrollBar(), box.verticalScrollBar()}) {
        if (QWidget* holder = bar->parentWidget();
            holder != nullptr && holder != &box && holder->isHidden()) {
            holder->setWindowFlag(Qt::Window);
        }
    }
}

}  // namespace quillory
