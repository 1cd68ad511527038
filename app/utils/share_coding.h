#pragma once
// Sharing the app (a text, the about screen's snapshot and the app's store link) through the
// share sheet, and the feedback e-mail through the mail composer. Holds no state.
#include <string>

#include "rt/bitmap.h"

namespace app {

class ShareCoding {
public:
    // The one recipient of the feedback e-mail (a setting of the build).
    static inline const std::string FEEDBACK_ADDRESS = "feedback@example.org";

    // The text of a share, built anew each time. It names the play store and ends its
    // description with the Android store link on every platform; the separate link differs.
    static std::string shareText();

    // Hands the share sheet the text, the image and the app's store link, where sharing is
    // supported. A failing share sheet ends the tap silently.
    static void shareGenericMessageWithImage(const rt::BitmapPtr& image);

    // Opens the mail composer pre-filled with the subject, the body and the feedback address,
    // where the composer is supported. A failing composer ends the tap silently.
    static void showEmailComposer(const std::string& subject, const std::string& body);
};

}  // namespace app
