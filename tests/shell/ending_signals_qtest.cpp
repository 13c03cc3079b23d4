// The window asked to end from outside (SIGHUP, SIGINT, SIGQUIT, SIGTERM): unsaved changes kept
// in the recovery file, the window closed without questions, and the next start offering them.
// On Windows, where console events come only with a console, the request is made by hand and
// the signal rows are left out.
#include "files/image_file.h"
#include "shell/ending_signals.h"
#include "shell/recovery.h"
#include "shell/shell_fixture.h"
#include "support/document_edits.h"

#include <QTest>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <csignal>

using namespace de120;
using namespace de120::test;

namespace {

// Exactly 7392 bytes come back whatever the length of the file: resize() cuts a longer one and
// pads a shorter one with zero bytes. The tests write this string to disk and later compare whole
// files with it, so it has to be the same at each call.
std::string Sample() {
    std::string s = ReadBytes(DE120_TEST_DATA "/sample.120");
    s.resize(7392);
    return s;
}

// Turns an image into the type ReadBytes() returns, so that a document in memory and a file on
// disk can be compared directly.
std::string Bytes(const Image& image) {
    return std::string(image.begin(), image.end());
}

// What a kill or a closed terminal does.
void AskToEnd(EndingSignals& ending, int signal) {
#ifdef _WIN32
    (void)signal;
    // Queued, so the call returns before the window reacts and the request is delivered by the
    // event loop. The tests therefore wait for the window to close on this path just as they do
    // after a raised signal.
    QMetaObject::invokeMethod(&ending, &EndingSignals::endRequested, Qt::QueuedConnection);
#else
    (void)ending;
    ::raise(signal);
#endif
}

} // namespace

class EndingSignalsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    QString recovery() const { return Q(dir->file("recovery")); }
    // The image kept for the first changed tab. Further ones carry a number, as in unsaved-2.120.
    std::string kept() const { return dir->file("recovery/unsaved.120"); }

    // A window with the hook of main(): the bridge and what it does.
    struct Running {
        // The order of these two members matters: they are destroyed in reverse, so the sender of
        // the request is gone before the window it would close.
        Shell shell;
        EndingSignals ending;
        explicit Running(const QString& folder) {
            shell.make().show();
            // The window has to exist by now, since it is the context of the connection. The
            // folder is captured by value because the argument is a temporary that is gone once
            // the constructor returns; capturing this ties the connection to the address of this
            // object.
            QObject::connect(&ending, &EndingSignals::endRequested, shell.form.get(),
                             [this, folder] {
                                 KeepChangesAndClose(*shell.form, folder);
                                 ending.handled();
                             });
        }
    };

  private slots:
    // Runs before each test function and each of its data rows, so no row sees recovery files left
    // by another.
    void init() { dir = std::make_unique<TempDir>(); }
    void cleanup() { dir.reset(); }

    void aSignalKeepsTheChangesAndClosesWithoutQuestions_data() {
        QTest::addColumn<int>("signal");
#ifndef _WIN32
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGQUIT") << SIGQUIT;
#endif
        // These two are standard C and exist on Windows too, but there AskToEnd() ignores the
        // number and both rows take the same path.
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }
    void aSignalKeepsTheChangesAndClosesWithoutQuestions() {
        QFETCH(int, signal);
        WriteBytes(dir->file("radio.120"), Sample());
        // Has to be built before the signal is raised: with no handler in place, the default
        // action of these signals would end the test process itself.
        Running app(recovery());
        app.shell.open(Q(dir->file("radio.120")));
        test::EditCell(app.shell.form->document(), 1, ColTag, "EDITED");
        QVERIFY(IsChanged(*app.shell.form));
        const std::string pending = Bytes(app.shell.form->document().image());
        // Counted before the request, so that only boxes shown by the ending itself would make the
        // later comparison fail.
        const auto questions = app.shell.ui.shown.size();

        AskToEnd(app.ending, signal);
        // Runs the event loop until the window is hidden; a plain check here would fail, as the
        // close has not happened yet when AskToEnd() returns.
        QTRY_VERIFY(!app.shell.form->isVisible());
        QCOMPARE(app.shell.ui.shown.size(), questions); // nobody was asked
        QCOMPARE(ReadBytes(kept()), pending);
        QCOMPARE(ReadBytes(dir->file("recovery/unsaved-file.txt")), dir->file("radio.120") + "\n");
        QCOMPARE(ReadBytes(dir->file("radio.120")), Sample()); // the file itself untouched
#ifndef _WIN32
        // What the user had not saved is theirs alone, as the backups are.
        for (const std::string& kept :
             {dir->file("recovery/unsaved.120"), dir->file("recovery/unsaved-file.txt")}) {
            struct stat st {};
            QCOMPARE(::stat(kept.c_str(), &st), 0);
            // The mask drops the file type bits: a regular file with mode 0100600 gives 0600, read
            // and write for the owner alone.
            QCOMPARE(st.st_mode & 0777, mode_t(0600));
        }
#endif
    }

#ifndef _WIN32
    void aSaveUnderWayFinishesFirst() {
        // The signal comes in the middle of writing a file: the write ends as it would have
        // (in place, no temporary file), and only then does the window close.
        WriteBytes(dir->file("radio.120"), Sample());
        Running app(recovery());
        app.shell.open(Q(dir->file("radio.120")));
        test::EditCell(app.shell.form->document(), 1, ColTag, "EDITED");
        const Image pending = app.shell.form->document().image();
        bool visibleAfterTheSignal = false;
        // The callback runs inside the write and no event loop turns there, so the window must
        // still be visible right after raise(). The empty Status it returns lets the write go on.
        const Status saved = WriteImageFile(pending, dir->file("radio.120"),
                                            ReplacedFile{16, [&](const Result<std::string>&) {
                                                             ::raise(SIGTERM);
                                                             visibleAfterTheSignal =
                                                                 app.shell.form->isVisible();
                                                             return Status();
                                                         }});
        QVERIFY(saved);
        QVERIFY(visibleAfterTheSignal);
        QCOMPARE(ReadBytes(dir->file("radio.120")), Bytes(pending));
        // Lists hidden files but no folders: a temporary file left beside the image fails this, a
        // recovery folder would not.
        QCOMPARE(QDir(Q(dir->path().string())).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("radio.120")});
        QTRY_VERIFY(!app.shell.form->isVisible());
    }
#endif

    void withoutChangesNothingIsKept() {
        Running app(recovery());
        app.shell.open(SamplePath());
        AskToEnd(app.ending, SIGTERM);
        QTRY_VERIFY(!app.shell.form->isVisible());
        QVERIFY(!QFileInfo::exists(Q(kept())));
        QVERIFY(app.shell.ui.shown.empty());
    }

    void theNextStartOffersTheKeptChanges_data() {
        QTest::addColumn<bool>("ofAFile");
        QTest::addColumn<bool>("open");
        QTest::newRow("changes to a file, opened") << true << true;
        QTest::newRow("changes to a file, declined") << true << false;
        QTest::newRow("a read never saved, opened") << false << true;
    }
    void theNextStartOffersTheKeptChanges() {
        QFETCH(bool, ofAFile);
        QFETCH(bool, open);
        WriteBytes(dir->file("radio.120"), Sample());
        // Declared outside the block because the first window and its document are destroyed at
        // the block's end, before the next start is played.
        std::string changed;
        {
            Running app(recovery());
            if (ofAFile)
                app.shell.open(Q(dir->file("radio.120")));
            else
                LoadAsRead(*app.shell.form, *ReadImageFile(dir->file("radio.120")));
            test::EditCell(app.shell.form->document(), 2, ColTag, "KEPT");
            changed = Bytes(app.shell.form->document().image());
            AskToEnd(app.ending, SIGTERM);
            QTRY_VERIFY(!app.shell.form->isVisible());
        }

        Shell next;
        next.make().show();
        next.ui.answer({open ? MsgResult::Yes : MsgResult::No});
        // The result tells whether the kept changes were opened, so it equals the answer given.
        QCOMPARE(OfferRecovery(*next.form, next.ui, recovery()), open);
        QCOMPARE(next.ui.shown.size(), std::size_t(1));
        const QString expected =
            QStringLiteral("DE120 Norvane was ended before the changes to %1 were saved. They "
                           "were kept.\r\nDo you want to open them?")
                .arg(ofAFile ? QDir::toNativeSeparators(Q(dir->file("radio.120")))
                             : QStringLiteral("the image"));
        QCOMPARE(next.ui.shown[0].text, expected);
        QCOMPARE(next.ui.shown[0].title, QStringLiteral("DE120 Norvane"));
        if (open) {
            QCOMPARE(Bytes(next.form->document().image()), changed);
            QVERIFY(IsChanged(*next.form)); // unsaved until saved
            // Opened changes belong to their original file again, named by unsaved-file.txt; an
            // image that was only read has no path.
            QCOMPARE(next.form->currentFilePath(), ofAFile ? Q(dir->file("radio.120")) : QString());
        } else {
            QVERIFY(!next.form->document().loaded());
        }
        // Offered once: gone either way.
        QVERIFY(!QFileInfo::exists(Q(kept())));
        QVERIFY(!OfferRecovery(*next.form, next.ui, recovery()));
        // Opening the kept changes does not write them to the file.
        QCOMPARE(ReadBytes(dir->file("radio.120")), Sample());
    }

    // Each tab's changes are kept, and each offered at the next start, in the tabs' order; a
    // tab without changes keeps nothing.
    void everyChangedTabIsKept() {
        WriteBytes(dir->file("a.120"), Sample());
        WriteBytes(dir->file("b.120"), Sample());
        WriteBytes(dir->file("c.120"), Sample());
        std::string changedA, changedC;
        {
            Running app(recovery());
            for (const char* name : {"a.120", "b.120", "c.120"})
                app.shell.open(Q(dir->file(name)));
            MainWindow& f = *app.shell.form;
            test::EditCell(f.documentAt(0), 2, ColTag, "KEPTA");
            // Another row and another text than in the first tab, so the two kept images differ
            // and a swapped order would be noticed.
            test::EditCell(f.documentAt(2), 3, ColTag, "KEPTC");
            changedA = Bytes(f.documentAt(0).image());
            changedC = Bytes(f.documentAt(2).image());
            f.setCurrentTab(1); // the tab shown has no changes
            AskToEnd(app.ending, SIGTERM);
            QTRY_VERIFY(!f.isVisible());
            QVERIFY(app.shell.ui.shown.empty());
        }
        QCOMPARE(ReadBytes(dir->file("recovery/unsaved.120")), changedA);
        // The number counts kept images, not tabs: c.120 is the third tab but the second with
        // changes, so it gets 2 and no unsaved-3.120 exists.
        QCOMPARE(ReadBytes(dir->file("recovery/unsaved-2.120")), changedC);
        QCOMPARE(ReadBytes(dir->file("recovery/unsaved-file-2.txt")), dir->file("c.120") + "\n");
        QVERIFY(!QFileInfo::exists(Q(dir->file("recovery/unsaved-3.120"))));

        Shell next;
        next.make().show();
        next.ui.answer({MsgResult::Yes, MsgResult::Yes});
        QVERIFY(OfferRecovery(*next.form, next.ui, recovery()));
        QCOMPARE(next.ui.shown.size(), std::size_t(2));
        QVERIFY(next.ui.shown[0].text.contains(QDir::toNativeSeparators(Q(dir->file("a.120")))));
        QVERIFY(next.ui.shown[1].text.contains(QDir::toNativeSeparators(Q(dir->file("c.120")))));
        // Two and not three: the first image takes the empty tab the window starts with, the
        // second opens one of its own.
        QCOMPARE(next.form->tabCount(), 2);
        QCOMPARE(Bytes(next.form->documentAt(0).image()), changedA);
        QCOMPARE(Bytes(next.form->documentAt(1).image()), changedC);
        QVERIFY(!QFileInfo::exists(Q(dir->file("recovery/unsaved-2.120"))));
    }
};

// Supplies main() with the application object that the windows and the event loop need.
QTEST_MAIN(EndingSignalsTest)
#include "ending_signals_qtest.moc"
