#include "shell/about_dialog.h"

#include "workspace/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace de120 {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QCoreApplication::translate("AboutDialog", "About..."));
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };

    Label1 = new QLabel(QCoreApplication::translate("AboutDialog", "VR-120 Norvane"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title(QStringLiteral("Arial"), 20);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);
    // The box's twips size, wider where the title's font needs more (a font without Arial's
    // narrow letters, a longer translation); the rest stays centred.
    const int inner = std::max(px(5115 - 480), Label1->sizeHint().width());
    const int width = inner + px(480);
    setFixedSize(width, px(3330));
    Label1->setGeometry(px(240), px(360), inner, px(700));

    Label2 =
        new QLabel(QCoreApplication::translate("AboutDialog", "Version ") + ProgramVersion(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 9));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(px(240), px(1200), inner, px(400));

    Command1 = new QPushButton(QCoreApplication::translate("AboutDialog", "&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(width / 2 - px(600), px(2400), px(1200), px(375));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace de120
