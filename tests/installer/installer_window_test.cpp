// Gantrel's window, offscreen: its texts and layout, and the status line and buttons during
// and after a run with scripted answers, on real temporary folders.
#include "installer/installer_window.h"
#include "installer/platform.h"
#include "recorders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>

using namespace gantrel;
using namespace gantrel::test;

namespace {

// What the window looked like when a box was shown or a pause began.
struct Seen {
    QString what;   // the box text or "pause N"
    QString status; // statusLine at that moment
    bool buttonsEnabled;
    bool closeAccepted; // whether a close asked for at that moment was accepted
};

// Answers boxes from a queue (Ok or Yes when it runs dry) and notes the window's state at
// every box and pause; it tries to close the window each time.
class WatchingUi : public MessageBoxes, public Pauser {
  public:
    InstallerWindow* form = nullptr;
    std::deque<MsgResult> answers;
    std::vector<Seen> seen;

    MsgResult MsgBox(const QString& text, const QString&, MsgButtons buttons, MsgIcon) override {
        note(text);
        if (buttons == MsgButtons::Ok) return MsgResult::Ok;
        if (answers.empty()) return MsgResult::Yes;
        const MsgResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void pause(double seconds) override { note(QStringLiteral("pause %1").arg(seconds)); }

  private:
    void note(const QString& what) {
        const bool enabled = form->installButton->isEnabled() || form->uninstallButton->isEnabled();
        const QString status = form->statusLine->text();
        const bool closed = form->close();
        seen.push_back({what, status, enabled, closed});
    }
};

} // namespace

class InstallerWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void windowTexts();
    void controlsTopToBottom();
    void installShowsItsStatusAndEnds();
    void noToUninstallKeepsTheWindowOpen();
    void uninstallShowsItsStatusAndEnds();
    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void pauseWaitsAndKeepsEventsFlowing();

  private:
    void makeForm();
    QString inProgram(const QString& name) const { return JoinPath(folders_.programFolder, name); }
    QString inSystem(const QString& name) const { return JoinPath(folders_.systemFolder, name); }

    std::unique_ptr<QTemporaryDir> root_;
    Folders folders_;
    Journal journal_;
    std::unique_ptr<RecordingFiles> files_;
    std::unique_ptr<RecordingStarter> starter_;
    WatchingUi ui_;
    std::unique_ptr<InstallerWindow> form_;
};

void InstallerWindowTest::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    folders_ = {root_->filePath("Tavrel"), root_->filePath("system32")};
    QVERIFY(QDir().mkpath(folders_.programFolder));
    QVERIFY(QDir().mkpath(folders_.systemFolder));
    for (const QString& name : Components())
        QVERIFY(WriteFile(inProgram(name), name.toLatin1()));
    journal_.clear();
    files_ = std::make_unique<RecordingFiles>(journal_);
    starter_ = std::make_unique<RecordingStarter>(journal_);
    ui_ = WatchingUi();
    makeForm();
}

void InstallerWindowTest::cleanup() {
    form_.reset();
    root_.reset();
}

void InstallerWindowTest::makeForm() {
    InstallerServices services;
    services.folders = [this] { return folders_; };
    services.files = files_.get();
    services.starter = starter_.get();
    services.messages = &ui_;
    services.pauser = &ui_;
    form_ = std::make_unique<InstallerWindow>(services);
    ui_.form = form_.get();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void InstallerWindowTest::windowTexts() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Tavrel - Windows XP Installer"));
    auto* label1 = form_->findChild<QLabel*>("Label1");
    auto* label2 = form_->findChild<QLabel*>("Label2");
    auto* label3 = form_->findChild<QLabel*>("Label3");
    auto* command1 = form_->findChild<QPushButton*>("Command1");
    auto* command2 = form_->findChild<QPushButton*>("Command2");
    QVERIFY(label1 && label2 && label3 && command1 && command2);
    QCOMPARE(label1->text(),
             QStringLiteral("This installer will copy msflxgrd.ocx and mscomm32.ocx "
                            "to the system folder, and will register them with the "
                            "system by adding the appropriate registry keys."));
    QCOMPARE(label2->text(), QStringLiteral("This can also be used even if you aren't running "
                                            "windows XP, however it is not necessary as long as "
                                            "you keep the two ocx files in your Tavrel folder. "));
    QCOMPARE(label3->text(), QString());
    QCOMPARE(label3->alignment(), Qt::AlignCenter);
    QCOMPARE(label3->font().family(), QStringLiteral("Arial"));
    QCOMPARE(command1->text(), QStringLiteral("Install"));
    QCOMPARE(command2->text(), QStringLiteral("Uninstall"));
}

void InstallerWindowTest::controlsTopToBottom() {
    const auto top = [](QWidget* w) { return w->geometry().top(); };
    QVERIFY(top(form_->intro) < top(form_->sharedNote));
    QVERIFY(top(form_->sharedNote) < top(form_->statusLine));
    QVERIFY(top(form_->statusLine) < top(form_->installButton));
    QCOMPARE(top(form_->installButton), top(form_->uninstallButton));
    QVERIFY(form_->installButton->geometry().right() < form_->uninstallButton->geometry().left());
    // Every line of the wrapped texts fits: nothing is cut off at the bottom.
    for (QLabel* label : {form_->intro, form_->sharedNote})
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(form_->installButton->geometry().bottom() < form_->height());
}

void InstallerWindowTest::installShowsItsStatusAndEnds() {
    QTest::mouseClick(form_->installButton, Qt::LeftButton);
    QCOMPARE(ui_.seen.size(), size_t(2));
    QCOMPARE(ui_.seen[0].what, QStringLiteral("pause 0.5"));
    QCOMPARE(ui_.seen[0].status, QStringLiteral("Installing... Please Wait"));
    QCOMPARE(ui_.seen[1].what, QStringLiteral("Install successful."));
    QCOMPARE(ui_.seen[1].status, QStringLiteral("Done"));
    for (const Seen& s : ui_.seen) {
        QVERIFY2(!s.buttonsEnabled, qPrintable(s.what));
        QVERIFY2(!s.closeAccepted, qPrintable(s.what));
    }
    QVERIFY(!form_->isVisible()); // the program ends
    QCOMPARE(starter_->started.size(), size_t(2));
    for (const QString& name : Components())
        QCOMPARE(ReadFile(inSystem(name)), name.toLatin1());
}

void InstallerWindowTest::noToUninstallKeepsTheWindowOpen() {
    ui_.answers = {MsgResult::No};
    QTest::mouseClick(form_->uninstallButton, Qt::LeftButton);
    QCOMPARE(ui_.seen.size(), size_t(1));
    QCOMPARE(ui_.seen[0].what, text::kUninstallQuestion);
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->statusLine->text(), QString());
    QVERIFY(form_->installButton->isEnabled());
    QVERIFY(form_->uninstallButton->isEnabled());
    QVERIFY(journal_.isEmpty());
    // Between commands the window closes at once.
    QVERIFY(form_->close());
}

void InstallerWindowTest::uninstallShowsItsStatusAndEnds() {
    for (const QString& name : Components())
        QVERIFY(WriteFile(inSystem(name), "old"));
    QTest::mouseClick(form_->uninstallButton, Qt::LeftButton);
    QStringList what, status;
    for (const Seen& s : ui_.seen) {
        what << s.what;
        status << s.status;
    }
    QCOMPARE(what, (QStringList{text::kUninstallQuestion, "pause 0.5", "pause 2", "pause 2",
                                "Uninstall successful."}));
    QCOMPARE(status, (QStringList{"", "Uninstalling... Please Wait", "Uninstalling... Please Wait",
                                  "Uninstalling... Please Wait", "Done"}));
    QVERIFY(!form_->isVisible());
    for (const QString& name : Components())
        QVERIFY(!QFileInfo::exists(inSystem(name)));
}

void InstallerWindowTest::messageBoxAnswers_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("action"); // the button to click, or "escape"
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedIcon");
    QTest::newRow("ok") << int(MsgButtons::Ok) << int(MsgIcon::Exclamation) << "OK"
                        << int(MsgResult::Ok) << int(QMessageBox::Warning);
    QTest::newRow("yes") << int(MsgButtons::YesNo) << int(MsgIcon::None) << "Yes"
                         << int(MsgResult::Yes) << int(QMessageBox::NoIcon);
    QTest::newRow("no") << int(MsgButtons::YesNo) << int(MsgIcon::None) << "No"
                        << int(MsgResult::No) << int(QMessageBox::NoIcon);
    QTest::newRow("closed question is No")
        << int(MsgButtons::YesNo) << int(MsgIcon::None) << "escape" << int(MsgResult::No)
        << int(QMessageBox::NoIcon);
}

void InstallerWindowTest::messageBoxAnswers() {
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(QString, action);
    QFETCH(int, expected);
    QFETCH(int, expectedIcon);

    QString shownText, shownTitle;
    int shownIcon = -1;
    QStringList shownButtons;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answerer.stop();
        shownText = box->text();
        shownTitle = box->windowTitle();
        shownIcon = box->icon();
        for (QAbstractButton* b : box->buttons())
            shownButtons << b->text().remove('&');
        if (action == "escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == action) b->click();
    });
    answerer.start(10);

    QtMessageBoxes boxes(form_.get());
    const MsgResult result =
        boxes.MsgBox("first line\r\nsecond line", "Title", MsgButtons(buttons), MsgIcon(icon));
    QCOMPARE(int(result), expected);
    QCOMPARE(shownText, QStringLiteral("first line\nsecond line"));
    QCOMPARE(shownTitle, QStringLiteral("Title"));
    QCOMPARE(shownIcon, expectedIcon);
    shownButtons.sort();
    const QStringList expectedButtons =
        MsgButtons(buttons) == MsgButtons::Ok ? QStringList{"OK"} : QStringList{"No", "Yes"};
    QCOMPARE(shownButtons, expectedButtons);
}

void InstallerWindowTest::pauseWaitsAndKeepsEventsFlowing() {
    bool fired = false;
    QTimer::singleShot(10, this, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    EventLoopPauser().pause(0.15);
    QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(fired);
}

QTEST_MAIN(InstallerWindowTest)
#include "installer_window_test.moc"
