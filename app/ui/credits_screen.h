#pragma once
// The about screen: made by code, laid over everything by the document. It fades in, takes a
// snapshot of the app for sharing on its first frame, and closes (fades out and removes
// itself) on a click on its background, heading or pictures.
#include "rt/bitmap.h"
#include "rt/clip.h"

namespace app {

class CreditsScreen : public rt::Clip {
public:
    explicit CreditsScreen(const rt::SymbolInit& init);
    void constructed();  // binds the close targets

    void showHandler();
    void closeHandler();

    const rt::BitmapPtr& snapshot() const { return myBitmapData; }
    bool closing() const { return closing_; }

private:
    void frame1();
    void addListeners();
    // The link, share, rating and feedback buttons; their handlers are not built yet.
    void wireOutreachButtons();
    void completeHandler();

    rt::DisplayObject* rootClip = nullptr;
    rt::BitmapPtr myBitmapData;
    bool closing_ = false;
};

}  // namespace app
