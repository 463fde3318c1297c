/*
 * Runs a demonstration screen with a stepped bet, a strip of tiles that grows in batches, a line
 * naming the picked item and a switch that turns by itself. OnFirstFrame binds the buttons, brings
 * the texts up to date, adds the first tiles and starts two tasks. One task makes each finished
 * drag call AddTiles again; the other works the switch on a timer. mTilesShown carries the
 * progress of the strip from one batch to the next.
 */
#include "ui/showcase/ControlsShowcase.h"
#include "base/NumberFormat.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/HorizontalLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/controls/ScrollIconFeatures.h"
#include "ui/controls/ScrollIconID.h"
#include "ui/controls/SliderHandler.h"
#include "ui/controls/SwipeToggleComponent.h"
#include "ui/controls/UIToggleItem.h"
#include <algorithm>

namespace hv {

void ControlsShowcase::Describe(Class<ControlsShowcase>& c) {
    c.Field("plus", &ControlsShowcase::plus);
    c.Field("minus", &ControlsShowcase::minus);
    c.Field("bet", &ControlsShowcase::bet);
    c.Field("betValue", &ControlsShowcase::betValue);
    c.Field("betStep", &ControlsShowcase::betStep);
    c.Field("picked", &ControlsShowcase::picked);
    c.Field("strip", &ControlsShowcase::strip);
    c.Field("tiles", &ControlsShowcase::tiles);
    c.Field("tilesPage", &ControlsShowcase::tilesPage);
    c.Field("tileTemplate", &ControlsShowcase::tileTemplate);
    c.Field("more", &ControlsShowcase::more);
    c.Field("autoSwitch", &ControlsShowcase::autoSwitch);
    c.Field("switchEvery", &ControlsShowcase::switchEvery);
    c.Field("startOn", &ControlsShowcase::startOn);
    c.Field("readout", &ControlsShowcase::readout);
    c.Method("OnPlus", &ControlsShowcase::OnPlus);
    c.Method("OnMinus", &ControlsShowcase::OnMinus);
    c.Method("OnLanguage", &ControlsShowcase::OnLanguage);
}
HV_COMPONENT(ControlsShowcase);

void ControlsShowcase::OnFirstFrame() {
    if (plus) plus->onClick.Add(Callback<>::Bind(this, &ControlsShowcase::OnPlus));
    if (minus) {
        minus->onClick.Add(Callback<>::Bind(this, &ControlsShowcase::OnMinus));
        if (auto caption = minus->Obj().GetInChildren<Label>()) caption->SetText("-");
    }
    ShowBet();
    OnLanguage();
    if (startOn) startOn->isOn = true; // before the switch's own first frame shows its state
    if (readout) readout->OnValueChanged();
    // Given before AddTiles, which ends by calling OnScrollEnd on the same object.
    if (more) more->SetEndID(tiles);
    AddTiles();
    Start(ListenToTheStrip(), "strip");
    if (autoSwitch) Start(TurnNowAndThen(), "turn");
}

Task ControlsShowcase::ListenToTheStrip() {
    co_await NextFrame(); // after the arrow has taken the drag's end for itself
    // Without the arrow or its scroll view no drag adds tiles, and the strip keeps its first
    // batch.
    if (!more || !more->UIScrollView) co_return;
    more->UIScrollView->onDragFinished.Add(Callback<>::Bind(this, &ControlsShowcase::AddTiles));
}

void ControlsShowcase::AddTiles() {
    if (!strip || tileTemplate.empty()) return;
    // With tiles 25 and tilesPage 10, the calls end at 10, 20 and 25. After that the loop has
    // nothing to add, so further drags are harmless.
    int last = std::min(tiles, mTilesShown + tilesPage);
    for (int i = mTilesShown + 1; i <= last; ++i) {
        auto tile = Engine::Get().GetAssets().Instantiate(tileTemplate, strip);
        // The ID component is added by name first, because the next line uses it without a check.
        tile->AddByName("ScrollIconID");
        tile->Get<ScrollIconID>()->SetID(i);
        if (auto label = tile->GetInChildren<Label>()) label->SetText(std::to_string(i));
    }
    mTilesShown = last;
    // The strip is as long as its row of tiles, so that it scrolls exactly to the last one.
    if (auto row = strip->Get<HorizontalLayout>(); row && strip->ChildCount() > 0) {
        float tile = strip->Child(0)->Place().size.x;
        auto n = static_cast<float>(strip->ChildCount());
        // There is one gap fewer than tiles: 10 tiles of 100 with spacing 8 and 20 of padding give
        // 20 + 1000 + 72 = 1092. The first tile's width stands for all.
        strip->SetSize({row->padding.Horizontal() + n * tile + (n - 1) * row->spacing, strip->Place().size.y});
    }
    // Left to the end, so that the arrow is updated against the new tiles and length.
    if (more) more->OnScrollEnd();
}

void ControlsShowcase::OnPlus() {
    // The top is betMax even when a full step does not fit: with a top of 1000, 980 plus 50 gives
    // 1000.
    betValue = std::min(betMax, betValue + betStep);
    ShowBet();
}

void ControlsShowcase::OnMinus() {
    // One step is also the lowest bet, so the value cannot reach zero through this button: at 50
    // with step 50 it stays 50.
    betValue = std::max(betStep, betValue - betStep);
    ShowBet();
}

void ControlsShowcase::ShowBet() {
    if (bet) bet->SetText(FormatGrouped(static_cast<int64_t>(betValue)));
}

void ControlsShowcase::OnLanguage() {
    if (!picked) return;
    // The item whose toggle is on is the one picked.
    std::vector<Ref<UIToggleItem>> items;
    Obj().GetAllInChildren(items);
    // Stops at the first toggle that is on. If none is on, the text stays as it was.
    for (auto& item : items) {
        auto toggle = item->Get<Toggle>();
        if (!toggle || !toggle->IsOn()) continue;
        // The sentence is looked up again on each call, so calling this after a language change
        // rewrites it.
        picked->SetText(Engine::Get().GetTexts().Format("UI_CONTROLS_PICKED", {item->_ThisData.StringValue}));
        return;
    }
}

Task ControlsShowcase::TurnNowAndThen() {
    while (autoSwitch) {
        // The wait comes first, so the switch keeps its starting state for switchEvery seconds.
        co_await Seconds(switchEvery);
        autoSwitch->Switching();
    }
}

} // namespace hv
