#include "shell/about_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace de120 {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QCoreApplication::translate("AboutDialog", "About..."));

    title = new QLabel(QCoreApplication::translate("AboutDialog", "VR-120 Norvane"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont titleFont(QStringLiteral("Arial"), 20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    version =
        new QLabel(QCoreApplication::translate("AboutDialog", "Version ") + ProgramVersion(), this);
    version->setObjectName(QStringLiteral("Label2"));
    version->setFont(QFont(QStringLiteral("Arial"), 9));
    version->setAlignment(Qt::AlignCenter);

    okButton = new QPushButton(QCoreApplication::translate("AboutDialog", "&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    // The title and the version centred one above the other, the button centred below them; the
    // box as large as they need (a longer translation or a wider font widens it) and no larger.
    const int em = fontMetrics().height();
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(em * 2, em * 2, em * 2, em);
    title->setMinimumWidth(em * 16);
    layout->addWidget(title);
    layout->addSpacing(em / 2);
    layout->addWidget(version);
    layout->addSpacing(em * 2);
    okButton->setMinimumWidth(em * 5);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
}

} // namespace de120
