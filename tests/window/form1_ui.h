// SPDX-License-Identifier: MIT
// What window/form1.ui declares, read as Qt's uic reads it, so that the tests hold the window to its layout
// rather than to copies of its texts: each widget's string and boolean properties, and the tab order.
#pragma once

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

namespace quillory::testing {

struct TDesignedForm {
    QHash<QString, QHash<QString, QString>> properties;  // widget, property: a string, or "true" or "false"
    QStringList tabOrder;

    [[nodiscard]] QString property(const QString& widget, const QString& name) const {
        return properties.value(widget).value(name);
    }
};

inline TDesignedForm ReadDesignedForm() {
    TDesignedForm form;
    QFile file(QStringLiteral(QUILLORY_FORM1_UI));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", QUILLORY_FORM1_UI);
    }
    QXmlStreamReader ui(&file);
    QStringList widgets;  // the widgets that enclose the reader's place, innermost last
    QString property;
    while (!ui.atEnd()) {
        ui.readNext();
        const auto name = ui.name();
        if (ui.isStartElement()) {
            if (name == QLatin1String("widget")) {
                widgets.append(ui.attributes().value(QLatin1String("name")).toString());
            } else if (name == QLatin1String("property") && !widgets.isEmpty()) {
                property = ui.attributes().value(QLatin1String("name")).toString();
            } else if ((name == QLatin1String("string") || name == QLatin1String("bool")) &&
                       !property.isEmpty()) {
                form.properties[widgets.last()][property] = ui.readElementText();
            } else if (name == QLatin1String("tabstop")) {
                form.tabOrder.append(ui.readElementText());
            }
        } else if (ui.isEndElement()) {
            if (name == QLatin1String("widget")) {
                widgets.removeLast();
            } else if (name == QLatin1String("property")) {
                property.clear();
            }
        }
    }
    if (ui.hasError()) {
        qFatal("%s: %s", QUILLORY_FORM1_UI, qPrintable(ui.errorString()));
    }
    return form;
}

}  // namespace quillory::testing
