#pragma once
// The about screen: made by code, laid over everything by the document. It fades in, takes a
// snapshot of the app for sharing on its first frame, and closes (fades out and removes
// itself) on a click on its background, heading or pictures. 200 ms after its first frame it
// wires its outreach: three links behind its parental gate, sharing, rating and feedback.
#include "rt/bitmap.h"
#include "rt/clip.h"
#include "rt/event.h"

namespace app {

class ParentalGate;

class CreditsScreen : public rt::Clip {
public:
    explicit CreditsScreen(const rt::SymbolInit& init);

    void showHandler();
    void closeHandler();

    // Press feedback of the two link buttons that take a click.
    void beginHandler(rt::Event& e);
    void endHandler(rt::Event& e);
    // The links: each chooses the address in Tarvel::USER_URL and shows the gate.
    void islamicHandler();
    void youtubeHandler();
    void ourWorkHandler();
    // Not gated: share with the snapshot taken at opening, rating prompt, feedback e-mail.
    void shareGenericMessageWithImage();
    void rateUsHandler();
    void sendFeedbackHandler();

    ParentalGate* gate() const;
    const rt::BitmapPtr& snapshot() const { return myBitmapData; }
    bool closing() const { return closing_; }

private:
    void frame1();
    void addListeners();
    // The link, share, rating and feedback buttons.
    void wireOutreachButtons();
    void completeHandler();

    rt::DisplayObject* rootClip = nullptr;
    rt::BitmapPtr myBitmapData;
    bool closing_ = false;
};

}  // namespace app
