// Takes the guide's screenshots from the program's own window: the main window with an image
// open, the same in a dark palette, the empty window at first start and the port dialog.
//   de120_screenshots IMAGE OUT_DIR
#include "editor/grid_view.h"
#include "shell/main_window.h"
#include "shell/port_dialog.h"
#include "workspace/qt_seams.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Settings kept in memory: no user's settings are read or changed.
class Scratch : public de120::SettingsStore {
  public:
    QString get(const QString& key, const QString& def) const override {
        return values.value(key, def);
    }
    void set(const QString& key, const QString& value) override { values[key] = value; }
    QMap<QString, QString> values{{QStringLiteral("Width"), QStringLiteral("11500")},
                                  {QStringLiteral("Height"), QStringLiteral("8000")}};
};

// A dark palette as desktops' dark themes give it.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 142, 201));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(125, 125, 125));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(125, 125, 125));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(125, 125, 125));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(38, 38, 40));
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    return p;
}

bool Save(QWidget& w, const QString& path) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    QTest::qWait(200);
    const bool ok = w.grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write",
                 qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: de120_screenshots IMAGE OUT_DIR\n");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString image = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    const QString shown = QStringLiteral("radio.120");
    QTemporaryDir folder;
    QFile::copy(image, folder.filePath(shown));

    de120::QtUi ui;
    de120::QtFileChooser files;
    bool ok = true;
    for (bool dark : {false, true}) {
        QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
        {
            Scratch settings;
            de120::MainWindow empty(ui, files, settings);
            ok &= Save(empty, out.filePath(dark ? QStringLiteral("window-empty-dark.png")
                                                : QStringLiteral("window-empty.png")));
        }
        Scratch settings;
        de120::MainWindow window(ui, files, settings);
        window.openFile(folder.filePath(shown));
        window.gridView().setFocus();
        ok &= Save(window, out.filePath(dark ? QStringLiteral("window-dark.png")
                                             : QStringLiteral("window.png")));
        if (!dark) {
            settings.set(QStringLiteral("CommPort"), QStringLiteral("/dev/ttyUSB0"));
            de120::PortDialog port(settings, &window,
                                   QList<de120::SystemPort>{
                                       {QStringLiteral("/dev/ttyUSB0"),
                                        QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI")},
                                       {QStringLiteral("/dev/ttyS0"), QString()}});
            ok &= Save(port, out.filePath(QStringLiteral("port-dialog.png")));
        }
    }
    return ok ? 0 : 1;
}
