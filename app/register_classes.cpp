/*
 * Fills the registry that ties linkage names in the symbol library to the app's classes. The
 * program's entry point runs it once the library is loaded and before the document starts, because
 * the document's own class is one of the entries. Lesson and writing classes are added by two
 * nested calls into the same registry.
 */
#include "app/register_classes.h"

#include "app/book/bar_bg_book_row.h"
#include "app/book/book_me.h"
#include "app/book/chapter_list.h"
#include "app/book/close_clip.h"
#include "app/book/hidden_in_urdu.h"
#include "app/book/loop_switch.h"
#include "app/book/page_container.h"
#include "app/book/page_dialog.h"
#include "app/book/selection_for_children.h"
#include "app/book/self_setting_label.h"
#include "app/lessons/register_lessons.h"
#include "app/shell/tarvel.h"
#include "app/ui/credits_screen.h"
#include "app/ui/help_button.h"
#include "app/ui/more_apps_button.h"
#include "app/ui/parental_gate.h"
#include "app/writing/register_writing.h"

namespace app {
void registerClasses(rt::ClassRegistry& registry) {
    // Shell and book navigation.
    registry.add<Tarvel>("Tarvel");
    // The compiler checks the class but not the string, so renaming a symbol in the library means
    // changing its name here too.
    registry.add<PageContainer>("mcCon");
    registry.add<BookMe>("mcBookMe");
    registry.add<BarBgBookRow>("BarBgBookRow");
    registry.add<ChapterList>("mcChapterList");
    registry.add<SelectionForChildren>("mcSelectionForChildren");
    registry.add<PageDialog>("mcPageDialog");
    registry.add<LoopSwitch>("mcLoop");
    registry.add<CloseClip>("CloseClip");
    // One class serves three linkage names, so a change to SelfSettingLabel reaches each of these
    // labels.
    registry.add<SelfSettingLabel>("KHADAJ_TXT");
    registry.add<SelfSettingLabel>("bookmarkTopBorder");
    registry.add<SelfSettingLabel>("CardCaptionLabel");   // the about screen's and the last page's tiles
    registry.add<SelfSettingLabel>("GateQuestionLabel");  // the parental gate's question
    registry.add<HiddenInUrdu>("aaaam_txt");
    // About screen.
    registry.add<HelpButton>("mcHelp_1554");
    // Tarvel::gotoCreditsHandler creates the about screen by this same name.
    registry.add<CreditsScreen>("CreditsScreen");
    registry.add<ParentalGate>("mcParenalControl_983");
    registry.add<MoreAppsButton>("all_apps_982");
    registerLessonClasses(registry);
    registerWritingClasses(registry);
}
}  // namespace app
