#pragma once
// The document class: the root of the display tree for the app's whole life. Its timeline
// has the start-up (frame 1), the title screen (frame 2, label "play") and the book screen
// (frame 11, label "main"). Its static members are the app-wide state.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio.h"
#include "rt/clip.h"
#include "rt/event.h"
#include "rt/store.h"

namespace app {

class CreditsScreen;

class Tarvel : public rt::Clip {
public:
    explicit Tarvel(const rt::SymbolInit& init);
    ~Tarvel() override;

    // --- app-wide state (reset whenever a new document is made) ---
    static std::string lang;  // "ur", "en" or "hi"
    static bool LOOPING;
    static std::string FRAME_STR;
    static rt::ChannelId SndChannel;  // 0: holds no playback
    static uint32_t iColor;
    static int32_t iLine;
    static std::string USER_URL;
    static std::vector<bool> arrBookMe;
    static std::shared_ptr<rt::Store> so_Bookmark;
    static std::shared_ptr<CreditsScreen> creditWindow;
    static Tarvel* ROOT;
    static Tarvel* getInstance() { return instance_; }

    static void stopAllSound();
    static std::string getPageNumber(int page);
    // Plays a sound asset into the event-sound channel (replacing the handle only).
    static void playIntoSndChannel(const std::string& asset);
    // A stored language that is none of the three codes counts as Urdu.
    static std::string normalizeLang(const std::string& code);

    // The instance's two prompts (asset names).
    const std::string sndApniPasandKaIntikhaab = "ApniPasandKaIntikhaab";
    const std::string sndFehrist = "fehrist";

    // --- title screen ---
    void delayCall0();
    void playHandler();
    void changeLanguageHandler(rt::Event& e);

    // --- book screen ---
    void dilayCall();
    void backHandler();
    void prevHandler();
    void nextHandler();
    void manageNP();
    void openPagePopup();
    void loopHandler();
    void stopAllHandler();
    void gotoCreditsHandler(rt::Event& e);

    // Book navigation: on when Previous, Next and the page button are opaque.
    bool bookNavigationOn() const;
    void setBookNavigation(bool on);

    rt::Clip* pageContainer() const;

private:
    static void resetSharedState();
    void frame1();
    void titleScreenFrame();
    void bookScreenFrame();
    void showBookControls(bool visible);
    void sendLabelsToLanguage();

    static Tarvel* instance_;
};

}  // namespace app
