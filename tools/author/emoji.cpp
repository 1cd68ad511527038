#include "emoji.h"

#include <algorithm>
#include <map>

namespace author {

namespace {

// Keycaps are written without the emoji presentation selector: with it, the text shaper puts the
// digit in the Latin font and only the keycap in the emoji font, so the picture falls apart.
const std::map<std::string, std::string>& table() {
    static const std::map<std::string, std::string> t = {
        {"pomegranate", "🍎"}, {"apple", "🍎"}, {"pen", "🖊️"}, {"grandfather", "👴"}, {"kite", "🪁"},
        {"fruit", "🍇"}, {"book", "📖"}, {"spinning top", "🪀"}, {"mango", "🥭"}, {"duck", "🦆"},
        {"house", "🏠"}, {"cat", "🐈"}, {"butterfly", "🦋"}, {"ship", "🚢"}, {"sparrow", "🐦"},
        {"rabbit", "🐇"}, {"mountain", "⛰️"}, {"hailstone", "🧊"}, {"lion", "🦁"}, {"cow", "🐄"},
        {"elephant", "🐘"}, {"owl", "🦉"}, {"grapes", "🍇"}, {"father", "👨"}, {"night", "🌙"},
        {"flowerpot", "🪴"}, {"fan", "🪭"}, {"glass", "🥛"}, {"eye", "👁️"}, {"cloud", "☁️"},
        {"water", "💧"}, {"leaf", "🍃"}, {"dog", "🐕"}, {"moon", "🌙"}, {"peacock", "🦚"}, {"car", "🚗"},
        {"goat", "🐐"}, {"tomato", "🍅"}, {"postman", "📮"}, {"train", "🚂"}, {"giraffe", "🦒"},
        {"soap", "🧼"}, {"parrot", "🦜"}, {"balloon", "🎈"}, {"dove", "🕊️"}, {"fish", "🐟"},
        {"nose", "👃"}, {"tea", "🍵"}, {"horse cart", "🐎"}, {"flower", "🌸"}, {"lotus", "🪷"},
        {"garden", "🌳"}, {"boy", "👦"}, {"son", "👦"}, {"nightingale", "🐦"}, {"spoon", "🥄"},
        {"farmer", "🧑‍🌾"}, {"potato", "🥔"}, {"mirror", "🪞"}, {"eight", "8\u20E3"}, {"pigeon", "🕊️"},
        {"box", "📦"}, {"bowl", "🥣"}, {"snake", "🐍"}, {"watermelon", "🍉"}, {"school bag", "🎒"},
        {"tooth", "🦷"}, {"cap", "🧢"}, {"dad", "👨"}, {"door", "🚪"}, {"hen", "🐔"}, {"boat", "⛵"},
        {"rain", "🌧️"}, {"chair", "🪑"}, {"banana", "🍌"}, {"ear", "👂"}, {"mother", "👩"},
        {"grandmother", "👵"}, {"hand", "✋"}, {"bicycle", "🚲"}, {"cold", "🥶"}, {"milk", "🥛"},
        {"teacher", "🧑‍🏫"}, {"spectacles", "👓"}, {"eggs", "🥚"}, {"egg", "🥚"}, {"brick", "🧱"},
        {"one", "1\u20E3"}, {"heart", "❤️"}, {"whistle", "📯"}, {"jug", "🫖"}, {"day", "☀️"}, {"salt", "🧂"},
        {"road", "🛣️"}, {"city", "🏙️"}, {"evening", "🌇"}, {"lentils", "🫘"}, {"air", "🌬️"},
        {"medicine", "💊"}, {"fire", "🔥"}, {"sky", "🌌"}, {"peach", "🍑"}, {"star", "⭐"},
        {"pillow", "🛏️"}, {"truck", "🚚"}, {"triangle", "🔺"}, {"purse", "👛"}, {"daughter", "👧"},
        {"firefly", "✨"}, {"crown", "👑"}, {"child", "🧒"}, {"palace", "🏰"}, {"morning", "🌅"},
        {"letter", "✉️"}, {"paper", "📄"}, {"tree", "🌳"}, {"zebra", "🦓"}, {"melon", "🍈"},
        {"bread", "🍞"}, {"tongue", "👅"}, {"scarf", "🧣"}, {"sun", "☀️"}, {"mosque", "🕌"},
        {"bus", "🚌"}, {"honey", "🍯"}, {"aeroplane", "✈️"}, {"snow", "❄️"}, {"shirt", "👕"},
        {"eagle", "🦅"}, {"carrot", "🥕"}, {"lantern", "🏮"}, {"rose", "🌹"}, {"spider", "🕷️"},
        {"sea", "🌊"}, {"well", "🪣"}, {"scales", "⚖️"}, {"foot", "🦶"}, {"circle", "⭕"},
        {"friend", "🧑‍🤝‍🧑"}, {"river", "🏞️"}, {"bear", "🐻"}, {"brother", "👦"}, {"sheep", "🐑"},
        {"plate", "🍽️"}, {"bag", "👜"}, {"swing", "🎠"}, {"broom", "🧹"}, {"lake", "🏞️"},
        {"sunshine", "🌞"}, {"drum", "🥁"}, {"toy", "🧸"}, {"window", "🪟"}, {"field", "🌾"},
        {"date", "🌴"}, {"horse", "🐎"}, {"grass", "🌱"}, {"bell", "🔔"}, {"mum", "👩"}, {"doll", "🪆"},
        {"sugarcane", "🎋"}, {"camel", "🐫"}, {"ball", "⚽"}, {"sleep", "😴"}, {"finger", "☝️"},
        {"comb", "🪮"}, {"orange", "🍊"}, {"buffalo", "🐃"}, {"rice", "🍚"}, {"doctor", "🧑‍⚕️"},
        {"shopkeeper", "🏪"}, {"jasmine", "🌼"}, {"wool", "🧶"}, {"bridge", "🌉"}, {"tail", "🐒"},
        {"lip", "👄"}, {"feather", "🪶"}, {"pin", "📌"}, {"hook", "🪝"}, {"musical note", "🎵"},
        {"chariot", "🛞"}, {"world", "🌍"}, {"joy", "😊"}, {"laughter", "😄"}, {"love", "💕"},
        {"flour", "🌾"}, {"man", "👨"}, {"saw", "🪚"}, {"tear", "💧"}, {"fairy", "🧚"},
        {"slipper", "🩴"}, {"lock", "🔒"}, {"lamp", "🪔"}, {"button", "🔘"}, {"shoe", "👟"},
        {"engine", "🚂"}, {"cage", "🐦"}, {"electricity", "⚡"}, {"key", "🔑"}, {"chilli", "🌶️"},
        {"newspaper", "📰"}, {"rope", "🪢"}, {"television", "📺"}, {"magic", "🪄"}, {"market", "🛒"},
        {"story", "📚"}, {"eid", "🌙"}, {"clock", "🕰️"}, {"watch", "⌚"}, {"rainbow", "🌈"},
        {"pumpkin", "🎃"}, {"snail", "🐌"}, {"monkey", "🐒"}, {"tiger", "🐅"}, {"mouse", "🐁"},
        {"ant", "🐜"}, {"bee", "🐝"}, {"frog", "🐸"}, {"crow", "🐦‍⬛"}, {"turtle", "🐢"},
        {"onion", "🧅"}, {"corn", "🌽"}, {"cucumber", "🥒"}, {"lemon", "🍋"}, {"coconut", "🥥"},
        {"cherry", "🍒"}, {"strawberry", "🍓"}, {"pineapple", "🍍"}, {"guava", "🍐"}, {"pear", "🍐"},
        {"umbrella", "☂️"}, {"gift", "🎁"}, {"cake", "🎂"}, {"candle", "🕯️"}, {"scissors", "✂️"},
        {"pencil", "✏️"}, {"bed", "🛏️"}, {"table", "🪑"}, {"computer", "💻"}, {"phone", "📱"},
        {"telephone", "☎️"}, {"hospital", "🏥"}, {"school", "🏫"}, {"head", "🙂"}, {"face", "🙂"},
        {"leg", "🦵"}, {"bone", "🦴"}, {"wind", "🌬️"}, {"lightning", "⚡"}, {"winter", "❄️"},
        {"summer", "☀️"}, {"rainy season", "🌧️"}, {"spring", "🌷"}, {"autumn", "🍂"}, {"hat", "👒"},
        {"sock", "🧦"}, {"socks", "🧦"}, {"ring", "💍"}, {"tap", "🚰"}, {"water tap", "🚰"},
        {"needle", "🪡"}, {"thread", "🧵"}, {"bucket", "🪣"}, {"ladder", "🪜"}, {"axe", "🪓"},
        {"hammer", "🔨"}, {"wheel", "🛞"}, {"rocket", "🚀"}, {"bottle", "🍾"}, {"cup", "☕"},
        {"knife", "🔪"}, {"ice", "🧊"}, {"sweet", "🍬"}, {"sweets", "🍬"}, {"chocolate", "🍫"},
        {"bird", "🐦"}, {"birds", "🐦"}, {"parrot's cage", "🦜"}, {"zero", "0\u20E3"}, {"two", "2\u20E3"},
        {"three", "3\u20E3"}, {"four", "4\u20E3"}, {"five", "5\u20E3"}, {"six", "6\u20E3"}, {"seven", "7\u20E3"},
        {"nine", "9\u20E3"}, {"ten", "🔟"}, {"thirsty crow", "🐦‍⬛"}, {"pot", "🏺"}, {"pebbles", "🪨"},
        {"stone", "🪨"}, {"fox", "🦊"}, {"wolf", "🐺"}, {"deer", "🦌"}, {"pig", "🐖"},
        {"donkey", "🫏"}, {"camel's hump", "🐫"}, {"chick", "🐤"}, {"cock", "🐓"}, {"rooster", "🐓"},
        {"kettle", "🫖"}, {"mat", "🧺"}, {"basket", "🧺"}, {"cart", "🛒"}, {"handcart", "🛒"},
        // The colour words, as swatches ("orange" stays the fruit).
        {"red", "🔴"}, {"green", "🟢"}, {"blue", "🔵"}, {"yellow", "🟡"}, {"black", "⚫"}, {"white", "⚪"},
        {"pink", "🩷"}, {"brown", "🟤"}, {"purple", "🟣"},
    };
    return t;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::string emojiForGloss(const std::string& gloss) {
    std::string g = lower(gloss);
    auto cut = g.find_first_of("(,;:");
    if (cut != std::string::npos) g = g.substr(0, cut);
    while (!g.empty() && g.back() == ' ') g.pop_back();
    while (!g.empty() && g.front() == ' ') g.erase(0, 1);
    for (const char* article : {"a ", "an ", "the "})
        if (g.rfind(article, 0) == 0) g = g.substr(std::string(article).size());
    auto it = table().find(g);
    return it == table().end() ? "" : it->second;
}

}  // namespace author
