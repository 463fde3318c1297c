// The handler base: casings, the optional-label helper, and refilling a handler through SetAsset.
#include "app/core/AssetParser.h"
#include "AppFixture.h"

namespace hv {
namespace {

/// Stands in for a label widget: anything with SetText.
class TextSink : public Component {
public:
    std::string text = "template text";
    void SetText(const std::string& t) { text = t; }
};

class ScoreHandler final : public AssetParser {
public:
    Ref<TextSink> _Score;
    void SetAsset(Value target, const Args& dataList) override {
        if (auto score = dataList.First<int>()) SetText(_Score, std::to_string(*score));
        if (auto name = dataList.First<std::string>()) SetText(_Score, Cased(*name, LabelCasing::TitleCase));
    }
};

using AssetParserTest = test::AppTest;

TEST_F(AssetParserTest, Casings) {
    const std::pair<LabelCasing, const char*> cases[] = {{LabelCasing::None, "gRAND  pRIZE"},
                                                         {LabelCasing::Upper, "GRAND  PRIZE"},
                                                         {LabelCasing::Lower, "grand  prize"},
                                                         {LabelCasing::TitleCase, "Grand Prize"}};
    for (auto [casing, expected] : cases)
        EXPECT_EQ(AssetParser::Cased("gRAND  pRIZE", casing), expected);
    EXPECT_EQ(AssetParser::Cased("perché sì", LabelCasing::Upper), "PERCHÉ SÌ");
}

TEST_F(AssetParserTest, AHandlerIsFilledAndRefilledAndSkipsWhatItDoesNotKnow) {
    auto root = W().Create("Row");
    auto handler = root->Add<ScoreHandler>();
    handler->_Score = W().Create("label", root)->Add<TextSink>();

    handler->SetAsset(Value(), Args{});
    EXPECT_EQ(handler->_Score->text, "template text");
    handler->SetAsset(Value(), Args{Value(2.5), Value(40)});
    EXPECT_EQ(handler->_Score->text, "40");
    handler->SetAsset(Value(), Args{Value(std::string("mARIO rossi"))});
    EXPECT_EQ(handler->_Score->text, "Mario Rossi");

    DestroyNow(handler->_Score->Owner());
    handler->SetAsset(Value(), Args{Value(1)}); // the label is gone: nothing happens
    handler->DeInit();
    Frames(1);
    EXPECT_FALSE(root);
}

} // namespace
} // namespace hv
