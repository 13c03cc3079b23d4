// de120 resave and de120 format-freq.
#include "cli/cli_command.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/freq_rules.h"
#include "image/normal_form.h"
#include "qtcore/qt_text.h"

#include <iostream>
#include <vector>

namespace de120::cli {

namespace {

// One pair: as the window's Open followed by Save As, which rebuild the grid from the image and
// write it back: the output holds the channels in their normal form, computed on the records.
Result<Image> ResavedImage(const std::string& image) {
    const Result<Image> opened = ReadImageFile(image);
    if (!opened) return opened.error();
    return ChannelsInNormalForm(*opened);
}

int ResaveOne(const std::string& image, const std::string& outName) {
    const Result<Image> mem = ResavedImage(image);
    if (!mem) return Fail(mem.error());
    const std::string out = AddExtensionIfNoDot(outName, ".120");
    if (auto r = WriteImageFile(*mem, out); !r) return Fail(r.error());
    return kExitOk;
}

// Several pairs: the writes share their flushes to the disk. Each pair has the outcome and the
// message it would have on its own, told in the order given. A pair that reads what an earlier
// one writes, or writes it again, waits until the earlier writes are in place.
class ResaveBatch {
  public:
    void resave(const std::string& image, const std::string& outName) {
        if (batch_.full() || batch_.mayChange(image)) flush();
        const Result<Image> mem = ResavedImage(image);
        if (!mem) return told(mem.error());
        const std::string out = AddExtensionIfNoDot(outName, ".120");
        const Result<bool> added = batch_.addUnlessReplacing(*mem, out);
        if (!added) return told(added.error());
        if (!*added) {
            flush();
            if (auto r = batch_.add(*mem, out); !r) return told(r.error());
        }
        pairs_.push_back({true, {}});
    }

    // Puts the pending writes in place and tells the pairs' outcomes; kExitFailure when any of
    // them failed so far.
    int flush() {
        const std::vector<Status> written = batch_.commit();
        std::size_t next = 0;
        for (const Pair& pair : pairs_) {
            std::string message = pair.message;
            if (pair.pending) {
                const Status& r = written[next++];
                if (!r) message = ErrorMessage(r.error());
            }
            if (!message.empty()) status_ = Fail(message);
        }
        pairs_.clear();
        return status_;
    }

  private:
    struct Pair {
        bool pending;        // its write is in the batch
        std::string message; // its failure before the write
    };

    // In the terminal's language, as Fail words it.
    void told(const Error& error) { pairs_.push_back({false, ErrorMessage(error)}); }

    ImageFileBatch batch_;
    std::vector<Pair> pairs_;
    int status_ = kExitOk;
};

} // namespace

int RunResave(const Args& given) {
    Args args = given;
    const bool force = TakeForce(args);
    if (args.empty() || args.size() % 2 != 0) return kExitUsage;
    // Every IMAGE is looked at before anything is written: one that is plainly not an image
    // refuses the whole command, as a usage error does.
    bool refused = false;
    for (std::size_t i = 0; !force && i < args.size(); i += 2)
        refused = RefuseNotAnImage(args[i]) || refused;
    if (refused) return kExitTrouble;
    // A single pair takes the plain atomic write.
    if (args.size() == 2) return ResaveOne(args[0], args[1]);
    // Pairs in the order given, each on its own: a failed pair writes nothing and the rest go on.
    ResaveBatch batch;
    for (std::size_t i = 0; i < args.size(); i += 2)
        batch.resave(args[i], args[i + 1]);
    return batch.flush();
}

int RunFormatFreq(const Args& args) {
    if (args.empty()) return kExitUsage;
    // Arguments are the locale's text, the core's texts single-byte: convert both ways, so a
    // character the core cannot hold becomes "?" instead of a cut byte sequence. A decimal
    // comma ("446,00625") is taken as the editor takes it.
    for (const auto& text : args)
        std::cout << ToQt(FormatFreq(WithDecimalPoint(FromQt(QString::fromLocal8Bit(text)))))
                         .toLocal8Bit()
                         .toStdString()
                  << '\n';
    return kExitOk;
}

} // namespace de120::cli
