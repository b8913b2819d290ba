/*
 * Splits the text into spans, escapes the words of each, and wraps them in a font tag when their
 * colour name resolves.
 */
#include "platform/qt/Typesetter.h"

#include "platform/Markup.h"

#include <QColor>

namespace platform::qt {

QString Typesetter::styled(const QString& text, const QVariantMap& inks) {
    const std::string source = text.toStdString();
    QString result;
    for (const ui::Span& span : ui::parseMarkup(source)) {
        // Escaping comes first, or it would also escape the tags and entities added after it.
        const QString words = QString::fromUtf8(span.text)
                                  .toHtmlEscaped()
                                  .remove('\r')
                                  .replace('\n', "<br>")
                                  .replace("  ", " &nbsp;");
        const QString name = QString::fromUtf8(span.color);
        // The theme's colour wins over Qt's own reading of the name.
        const auto color = inks.value(name, QColor::fromString(name)).value<QColor>();
        result += color.isValid() ? "<font color=\"" + color.name() + "\">" + words + "</font>" : words;
    }
    return result;
}

} // namespace platform::qt
