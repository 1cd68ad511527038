// What the tree looks like when drawn: transforms, alpha, visibility, masks, buttons, shadows,
// and the snapshot's frame.
#include "backends/renderer.h"
#include "render_fixture.h"

using namespace betest;

TEST_F(RenderTest, SnapshotIsStageSizedAndWhiteWhereNothingIsDrawn) {
    stage().addChild(filledRect(100, 100, 50, 50, 0xFF0000));
    stage().addChild(filledRect(700, 1300, 200, 200, 0x0000FF));  // runs past the stage's corner
    auto bmp = snap();
    ASSERT_EQ(bmp->width, 750);
    ASSERT_EQ(bmp->height, 1334);
    ASSERT_EQ(bmp->pixels.size(), 750u * 1334u);
    EXPECT_EQ(bmp->at(10, 10), 0xFFFFFFFFu);  // opaque white, not transparent
    EXPECT_EQ(bmp->at(125, 125), 0xFFFF0000u);
    EXPECT_EQ(bmp->at(749, 1333), 0xFF0000FFu);  // clipped, not failed
    EXPECT_EQ(inkCount(*bmp), 50 * 50 + 50 * 34);
}

TEST_F(RenderTest, TransformsPlaceAndScaleContent) {
    auto s = filledRect(0, 0, 10, 10, 0x00FF00);
    s->setPosition(300, 400);
    s->setScale(3);
    stage().addChild(s);
    Box box;
    EXPECT_EQ(inkCount(*snap(), &box), 30 * 30);
    EXPECT_EQ(box.x0, 300);
    EXPECT_EQ(box.y1, 429);
    s->setRotation(90);  // about its origin: now spans x 270..300
    inkCount(*snap(), &box);
    EXPECT_EQ(box.x0, 270);
    EXPECT_EQ(box.x1, 299);
}

TEST_F(RenderTest, AlphaBlendsAndHiddenOrTransparentDrawsNothing) {
    auto parent = std::make_shared<rt::Container>();
    auto a = filledRect(0, 0, 100, 100, 0x000000);
    auto b = filledRect(50, 0, 100, 100, 0x000000);  // overlaps a
    parent->addChild(a);
    parent->addChild(b);
    stage().addChild(parent);
    parent->setAlpha(0.5);
    auto bmp = snap();
    // Group alpha: the overlap is as light as the rest, not darker.
    EXPECT_NEAR(red(bmp->at(25, 50)), 128, 2);
    EXPECT_EQ(bmp->at(75, 50), bmp->at(25, 50));

    parent->setAlpha(1);
    b->setVisible(false);
    EXPECT_EQ(inkCount(*snap()), 100 * 100);
    b->setVisible(true);
    b->setAlpha(0);
    EXPECT_EQ(inkCount(*snap()), 100 * 100);
    parent->setVisible(false);
    EXPECT_EQ(inkCount(*snap()), 0);
}

TEST_F(RenderTest, MaskClipsToItsFillAndIsNotDrawnItself) {
    auto content = filledRect(0, 0, 200, 200, 0xFF0000);
    auto mask = filledRect(0, 0, 100, 50, 0x0000FF);
    mask->setPosition(50, 20);
    stage().addChild(content);
    stage().addChild(mask);  // a mask that sits in the tree
    content->setMask(mask);
    auto bmp = snap();
    EXPECT_EQ(inkCount(*bmp), 100 * 50);
    EXPECT_EQ(bmp->at(60, 30), 0xFFFF0000u);
    EXPECT_TRUE(isWhite(bmp->at(20, 30)));

    // The mask follows its own moves.
    mask->setPosition(0, 150);
    bmp = snap();
    EXPECT_EQ(inkCount(*bmp), 100 * 50);
    EXPECT_EQ(bmp->at(10, 160), 0xFFFF0000u);

    // A hidden mask still masks: it works by its shape, and is never shown anyway.
    mask->setVisible(false);
    EXPECT_EQ(inkCount(*snap()), 100 * 50);
}

TEST_F(RenderTest, MaskStaysWhereItIsWhenTheMaskedObjectMoves) {
    // A sibling mask in a moved parent, over content that is itself moved and scaled: the ink
    // is the mask's own square on the stage, where the input also finds the content.
    auto holder = std::make_shared<rt::Container>();
    holder->setPosition(30, 40);
    auto content = filledRect(0, 0, 200, 200, 0xFF0000);
    content->setPosition(100, 100);
    content->setScale(2);
    auto mask = filledRect(0, 0, 50, 50, 0x0000FF);
    mask->setPosition(120, 130);
    holder->addChild(content);
    holder->addChild(mask);
    content->setMask(mask);
    stage().addChild(holder);
    Box box;
    EXPECT_EQ(inkCount(*snap(), &box), 50 * 50);
    EXPECT_EQ(box.x0, 150);
    EXPECT_EQ(box.y0, 170);
    // A shape is its container's own content to the input.
    EXPECT_EQ(stage().hitTarget({175, 195}), holder.get());
    EXPECT_NE(stage().hitTarget({140, 150}), holder.get());
}

TEST_F(RenderTest, ButtonDrawsItsShownStateNeverItsHitArea) {
    auto button = std::make_shared<rt::Button>();
    auto up = filledRect(0, 0, 40, 40, 0x00AA00);
    auto down = filledRect(0, 0, 40, 40, 0xAA0000);
    auto hit = filledRect(-100, -100, 300, 300, 0x000000);
    button->setStates(up, up, down, hit);
    button->setPosition(200, 200);
    stage().addChild(button);
    auto bmp = snap();
    EXPECT_EQ(inkCount(*bmp), 40 * 40);
    EXPECT_EQ(green(bmp->at(210, 210)), 0xAA);
    button->setState(rt::Button::State::Down);
    bmp = snap();
    EXPECT_EQ(inkCount(*bmp), 40 * 40);
    EXPECT_EQ(red(bmp->at(210, 210)), 0xAA);
}

TEST_F(RenderTest, DropShadowFallsBesideTheContentAndIsRenderedOnce) {
    auto s = filledRect(0, 0, 100, 100, 0xFFFFFF);  // white on white: only the shadow shows
    s->setPosition(300, 300);
    rt::DropShadow f;
    f.distance = 10;
    f.angleDeg = 45;
    f.blurX = f.blurY = 6;
    s->setFilters({f});
    stage().addChild(s);
    backends::Renderer renderer;
    auto draw = [&] { return drawWith(renderer, stage()); };
    rt::Bitmap b = draw();
    EXPECT_GT(inkCount(b, 400, 300, 20, 110), 500);  // right of the box, shifted down-right
    EXPECT_EQ(inkCount(b, 280, 280, 10, 10), 0);     // nothing up-left of it
    EXPECT_TRUE(isWhite(b.at(350, 350)));            // the content covers its own shadow
    s->setX(100);                                    // moving keeps the shadow
    draw();
    EXPECT_EQ(renderer.stats().shadowsRendered, 1u);
    s->graphics().drawRect(0, 0, 150, 100);  // a new size makes a new one
    draw();
    EXPECT_EQ(renderer.stats().shadowsRendered, 2u);
}

TEST_F(RenderTest, DrawsOnlyWhenTheStageChanged) {
    stage().addChild(filledRect(0, 0, 10, 10, 0));
    backends::Renderer renderer;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
    cairo_t* cr = cairo_create(surf);
    EXPECT_TRUE(renderer.drawIfDirty(cr, stage()));
    EXPECT_FALSE(renderer.drawIfDirty(cr, stage()));
    stage().getChildAt(0)->setX(5);
    EXPECT_TRUE(renderer.drawIfDirty(cr, stage()));
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

TEST_F(RenderTest, SnapshotOfAnObjectLeavesOutItsOwnTransformAndAlpha) {
    auto root = std::make_shared<rt::Container>();
    auto child = filledRect(0, 0, 20, 20, 0x000000);
    child->setPosition(10, 10);
    root->addChild(child);
    root->setPosition(300, 300);
    root->setAlpha(0.5);
    stage().addChild(root);
    auto bmp = snapper_.snapshot(*root, 750, 1334);
    EXPECT_EQ(bmp->at(15, 15), 0xFF000000u);  // at the root's origin, fully opaque
    EXPECT_EQ(inkCount(*bmp), 20 * 20);
    // Its children keep theirs: a fading child is drawn faded.
    child->setAlpha(0.5);
    EXPECT_NEAR(red(snapper_.snapshot(*root, 750, 1334)->at(15, 15)), 128, 2);
}
