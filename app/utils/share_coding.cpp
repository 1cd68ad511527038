#include "app/utils/share_coding.h"

#include "app/shell/constants.h"
#include "rt/runtime.h"

namespace app {

std::string ShareCoding::shareText() {
    return Constants::strAppName + " - A good app on play store!" + Constants::strDescription + ", Play '" +
           Constants::strAppName + "'";
}

void ShareCoding::shareGenericMessageWithImage(const rt::BitmapPtr& image) {
    try {
        // A platform without a share sheet has no sharing: nothing happens.
        auto sheet = rt::current().services().share;
        if (!sheet) return;
        sheet->share(shareText(), image, Constants::strApplicationURL);
    } catch (...) {
        // What the share sheet does is the platform's; the about screen stays as it was.
    }
}

void ShareCoding::showEmailComposer(const std::string& subject, const std::string& body) {
    try {
        auto composer = rt::current().services().mail;
        if (!composer || !composer->supported()) return;
        composer->compose(subject, body, {FEEDBACK_ADDRESS});
    } catch (...) {
        // As with sharing: a failing composer ends the tap with nothing shown.
    }
}

}  // namespace app
