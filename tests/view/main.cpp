// usage: orvelle_view_tests [GoogleTest's flags] [FOLDER for the screenshots]

#include "view/Tour.h"

#include <QGuiApplication>
#include <QQuickWindow>

/// Qt and the font libraries keep caches until the process ends. So, at times, does OpenSSL for Qt's
/// connections, and its allocations are seen only as far as libcrypto, whose frames cannot be walked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6\nleak:libfreetype\nleak:libcrypto\nleak:libssl\n";
}

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    if (argc > 1)
        Tour::pictureFolder = argv[1];

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
