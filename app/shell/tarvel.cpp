#include "app/shell/tarvel.h"

#include <exception>

#include "app/shell/constants.h"
#include "app/shell/local_store.h"
#include "app/ui/credits_screen.h"
#include "app/utils/rate_application.h"
#include "rt/runtime.h"

namespace app {

std::string Tarvel::lang;
bool Tarvel::LOOPING;
std::string Tarvel::FRAME_STR;
rt::ChannelId Tarvel::SndChannel;
uint32_t Tarvel::iColor;
int32_t Tarvel::iLine;
std::string Tarvel::USER_URL;
std::vector<bool> Tarvel::arrBookMe;
std::shared_ptr<rt::Store> Tarvel::so_Bookmark;
std::shared_ptr<CreditsScreen> Tarvel::creditWindow;
Tarvel* Tarvel::ROOT = nullptr;
Tarvel* Tarvel::instance_ = nullptr;

// All the app-wide state, as a fresh launch has it.
void Tarvel::resetSharedState() {
    lang = "ur";
    LOOPING = true;
    FRAME_STR = "_1";
    SndChannel = 0;
    iColor = 6697932;  // 0x6633CC
    iLine = 35;
    USER_URL.clear();
    arrBookMe.clear();
    so_Bookmark.reset();
    creditWindow.reset();
    ROOT = nullptr;
    instance_ = nullptr;
    Constants::restoreCompiledValues();
}

std::string Tarvel::normalizeLang(const std::string& code) {
    if (code == "en" || code == "hi") return code;
    return "ur";
}

Tarvel::Tarvel(const rt::SymbolInit& init) : rt::Clip(init) {
    resetSharedState();
    // 1. Frame scripts: start-up, title screen, book screen.
    int play = frameOfLabel("play");
    int main = frameOfLabel("main");
    addFrameScript(1, &Tarvel::frame1);
    addFrameScript(play ? play : 2, &Tarvel::titleScreenFrame);
    addFrameScript(main ? main : 11, &Tarvel::bookScreenFrame);
    // 2. The single instance and the root.
    instance_ = this;
    ROOT = this;
    // 3. Configuration of the platform, before anything reads the store name or a link.
    Constants constants;
    // 4. The stored label language.
    if (auto store = local_store::open()) {
        const nlohmann::json* stored = store->get(local_store::KEY_LANG);
        if (stored && stored->is_string() && !stored->get<std::string>().empty())
            lang = normalizeLang(stored->get<std::string>());
    }
    // 5. Native-extension core, where there is one.
    try {
        auto& native = rt::current().services().native;
        if (native && native->supported()) native->init();
    } catch (const std::exception& e) {
        rt::current().trace(std::string("native core: ") + e.what());
    } catch (...) {
    }
    // 6. Store-rating set-up; it does all its work in its constructor.
    RateApplication{};
    // 7. The help button's bubbling event opens the about screen.
    on(Constants::GO_TO_CREDITS, this, &Tarvel::gotoCreditsHandler);
    // 8. Keep the device awake.
    try {
        if (auto& app = rt::current().services().app) app->keepAwake(true);
    } catch (...) {
    }
}

Tarvel::~Tarvel() {
    // Only the live document clears the state; an old one going away must not touch a newer one's.
    if (instance_ == this) {
        creditWindow.reset();
        so_Bookmark.reset();
        instance_ = nullptr;
        ROOT = nullptr;
    }
}

void Tarvel::frame1() {
    rt::current().setInputMode(rt::InputMode::TouchPoint);
    try {
        if (auto& app = rt::current().services().app) app->keepAwake(true);
    } catch (...) {
    }
    // The timeline plays on to the title screen.
}

// Optional: only the book screen holds the page container.
rt::Clip* Tarvel::pageContainer() const { return child<rt::Clip>("mcCon"); }

void Tarvel::stopAllSound() {
    rt::Audio& audio = rt::current().audio();
    if (SndChannel != 0 && audio.isPlaying(SndChannel)) audio.stop(SndChannel);
    if (ROOT) {
        if (auto* con = ROOT->pageContainer()) {
            if (auto* timeline = con->child<rt::Clip>("mcSound1")) timeline->gotoAndStop(1);
            if (auto* content = con->child<rt::Container>("clip"))
                if (auto* own = content->child<rt::Clip>("mcSound1")) own->gotoAndStop(1);
        }
    }
    audio.stopAll();
}

std::string Tarvel::getPageNumber(int page) {
    if (page >= 0 && page < 10) return "0" + std::to_string(page);
    return std::to_string(page);
}

void Tarvel::playIntoSndChannel(const std::string& asset) {
    // A prompt that cannot start leaves the channel empty.
    SndChannel = rt::current().audio().play(asset);
}

}  // namespace app
