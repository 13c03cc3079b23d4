#include "files/open_checks.h"

#include "files/not_an_image.h"
#include "workspace/qt_text.h"

#include <QFileInfo>

namespace de120 {

OpenCheck CheckOpenedFile(Ui& ui, const QString& path, const Image& image) {
    const std::string reason = NotAnImageReason(ImageBytes(image));
    if (reason.empty()) return OpenCheck::Image;
    const QString text =
        PathFromCore(NotAnImageSentence(PathToCore(QFileInfo(path).fileName()), reason)) +
        QStringLiteral(" Open it anyway?");
    return ui.MsgBox(text, QStringLiteral("Open File"), MsgButtons::YesNoDefaultNo,
                     MsgIcon::Exclamation) == MsgResult::Yes
               ? OpenCheck::OpenAnyway
               : OpenCheck::Refused;
}

MsgResult AskSaveIntoOtherFile(Ui& ui, const QString& path) {
    return ui.MsgBox(QStringLiteral("%1 is not a VR-120 image file (.120). Save the image into it? "
                                    "No chooses another name.")
                         .arg(QFileInfo(path).fileName()),
                     QStringLiteral("Save"), MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation);
}

} // namespace de120
