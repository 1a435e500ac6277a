#include "accessible_roles.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QLineEdit>

namespace quillory {
namespace {

// The verdict mark that QLineEdit shows for an action: a picture named by the verdict that its box also
// gives as its description, and nothing to press.
class TVerdictMarkAccessible : public QAccessibleWidget {
public:
    explicit TVerdictMarkAccessible(QWidget* mark) : QAccessibleWidget(mark, QAccessible::Graphic) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return widget()->parentWidget()->accessibleDescription();
        }
        return {};
    }

    [[nodiscard]] QStringList actionNames() const override { return {}; }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (widget->isWindow() && widget->inherits("TForm1")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (widget->objectName() == QLatin1String("Panel1") && qobject_cast<QFrame*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    // QLineEdit's private button for a trailing action.
    if (className == QLatin1String("QLineEditIconButton") &&
        qobject_cast<QLineEdit*>(widget->parentWidget()) != nullptr) {
        return new TVerdictMarkAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quillory
