/*
 * Puts a question with No as the default to the user before a doubtful file is opened or written
 * to. Neither function opens or writes anything itself: the caller acts on the answer it gets
 * back.
 */
#include "files/open_checks.h"

#include "files/not_an_image.h"
#include "qtcore/qt_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace de120 {

OpenCheck CheckOpenedFile(Ui& ui, const QString& path, const Image& image) {
    // Judged on the bytes alone; the path serves only to name the file in the question.
    const std::string reason = NotAnImageReason(ImageBytes(image));
    if (reason.empty()) return OpenCheck::MayBeImage;
    const QString text =
        PathFromCore(NotAnImageSentence(PathToCore(QFileInfo(path).fileName()), reason)) +
        QCoreApplication::translate("OpenChecks", " Open it anyway?");
    // Every result other than Yes counts as Refused.
    return ui.MsgBox(text, QCoreApplication::translate("OpenChecks", "Open File"),
                     MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation) == MsgResult::Yes
               ? OpenCheck::OpenAnyway
               : OpenCheck::Refused;
}

MsgResult AskSaveIntoOtherFile(Ui& ui, const QString& path) {
    return ui.MsgBox(
        QCoreApplication::translate("OpenChecks",
                                    "%1 is not a VR-120 image file (.120). Save the image into it? "
                                    "No chooses another name.")
            .arg(QFileInfo(path).fileName()),
        QCoreApplication::translate("OpenChecks", "Save"), MsgButtons::YesNoDefaultNo,
        MsgIcon::Exclamation);
}

} // namespace de120
