#include "register_classes.h"

#include "book/bar_bg_book_row.h"
#include "book/book_me.h"
#include "book/chapter_list.h"
#include "book/close_clip.h"
#include "book/hidden_in_urdu.h"
#include "book/loop_switch.h"
#include "book/page_container.h"
#include "book/page_dialog.h"
#include "book/selection_for_children.h"
#include "book/self_setting_label.h"
#include "lessons/register_lessons.h"
#include "shell/tarvel.h"
#include "ui/credits_screen.h"
#include "ui/help_button.h"
#include "ui/more_apps_button.h"
#include "ui/parental_gate.h"
#include "writing/register_writing.h"

namespace app {
void registerClasses(rt::ClassRegistry& registry) {
    // Shell and book navigation.
    registry.add<Tarvel>("Tarvel");
    registry.add<PageContainer>("mcCon");
    registry.add<BookMe>("mcBookMe");
    registry.add<BarBgBookRow>("BarBgBookRow");
    registry.add<ChapterList>("mcChapterList");
    registry.add<SelectionForChildren>("mcSelectionForChildren");
    registry.add<PageDialog>("mcPageDialog");
    registry.add<LoopSwitch>("mcLoop");
    registry.add<CloseClip>("CloseClip");
    registry.add<SelfSettingLabel>("KHADAJ_TXT");
    registry.add<SelfSettingLabel>("bookmarkTopBorder");
    registry.add<SelfSettingLabel>("CardCaptionLabel");  // the about screen's and the last page's tiles
    registry.add<SelfSettingLabel>("GateQuestionLabel");  // the parental gate's question
    registry.add<HiddenInUrdu>("aaaam_txt");
    // About screen.
    registry.add<HelpButton>("mcHelp_1554");
    registry.add<CreditsScreen>("CreditsScreen");
    registry.add<ParentalGate>("mcParenalControl_983");
    registry.add<MoreAppsButton>("all_apps_982");
    registerLessonClasses(registry);
    registerWritingClasses(registry);
}
}  // namespace app
