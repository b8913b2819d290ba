/*
 * Each request goes straight to Qt's static functions, which find the running application by
 * themselves.
 */
#include "platform/qt/QtApplication.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace platform::qt {

std::string QtApplication::dataFolder() const {
    // In the file system's encoding, for file calls that take bytes; Qt does not create the
    // folder.
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString();
}

int QtApplication::screenWidth() const {
    return QGuiApplication::primaryScreen()->size().width();
}

void QtApplication::openUrl(std::string_view url) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
}

void QtApplication::debugLog(std::string_view line) {
    qDebug().noquote() << QString::fromUtf8(line);
}

void QtApplication::quit() {
    // Only asks the event loop to end, with status 0, and returns.
    QCoreApplication::exit();
}

} // namespace platform::qt
