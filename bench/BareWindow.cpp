// The least that a Qt Quick program in Chinese can be: a window of the game's size with one label.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick

        Window {
            width: 405
            height: 810
            visible: true

            Text {
                anchors.centerIn: parent
                text: "汉末浮生"
                font.family: "LXGW WenKai"
                font.pixelSize: 16
            }
        }
    )");
    return QGuiApplication::exec();
}
