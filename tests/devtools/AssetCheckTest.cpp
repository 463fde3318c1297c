// The asset check: every asset of the game loads clean, and each kind of fault in a broken folder is reported
// with the file and line where it is.
#include "devtools/drive/AssetCheck.h"
#include "devtools/AssetFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/widgets/DrawServices.h"
#include "platform/video/SdlFontRasterizer.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/Video.h"
#include "support/EngineFixture.h"
#include <gmock/gmock.h>

namespace hv {
namespace {

using ::testing::HasSubstr;

/// An engine on `root` with real fonts and pictures, so that text and picture names are checked as in the game.
class AssetCheckTest : public ::testing::Test {
protected:
    // Runs the check on one folder and returns its faults as plain strings, so they can outlive
    // the engine. The order of the locals matters: draw is given the renderer, the fonts and the
    // picture decoder by reference, so these are declared before it and destroyed after it.
    std::vector<std::string> Check(const std::string& root) {
        Video video = CreateVideo("asset check", {1334, 750});
        EXPECT_TRUE(video.window) << video.error;
        std::string error;
        auto fonts = SdlFontRasterizer::Open(error);
        EXPECT_TRUE(fonts) << error;
        // EXPECT_TRUE records a failure but does not stop, so this return keeps the lines below
        // from dereferencing a null window or font set. The line returned also keeps the caller
        // from reading the result as a folder without faults.
        if (!video.window || !fonts) return {"no video or fonts"};
        SdlImageDecoder pictures;
        Engine engine(root);
        DrawServices draw(*video.renderer, *fonts, pictures, engine.GetAssets().PathOf("art"));
        engine.GetUi().SetTargets(video.window.get(), video.renderer.get());
        auto faults = AssetCheck::Run(engine);
        // Since draw is declared after the engine, it is destroyed first. Clearing the world here
        // removes the objects while the drawing services still exist.
        engine.GetWorld().DestroyAll();
        return faults;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string out;
        for (auto& l : lines)
            out += l + "\n";
        return out;
    }
};

TEST_F(AssetCheckTest, EveryAssetOfTheGameLoadsClean) {
    // Runs on the game's own asset folder, so a fault added to any asset the check reads fails
    // this test, with the full list printed.
    auto faults = Check(test::AssetRoot());
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(AssetCheckTest, EachKindOfFaultIsReportedWithFileAndLine) {
    // All the broken files go into one folder and are checked in one run, so a fault in one must
    // not keep the others from being reported.
    test::AssetFolder folder;
    folder.Write("text/t.xml", "<Texts>\n"
                               "  <Text key=\"HELLO\" en=\"Hello\" it=\"Ciao\"/>\n"
                               "  <Text key=\"ONLY_EN\" en=\"Only\"/>\n"
                               "</Texts>\n");
    folder.Write("templates/bad/Class.xml", "<Object>\n  <NoSuchWidget/>\n</Object>\n");
    folder.Write("templates/bad/Field.xml", "<Object>\n\n  <Label colour=\"#FFFFFF\"/>\n</Object>\n");
    folder.Write("templates/bad/Method.xml", "<Object>\n  <Button onClick=\"Button.NoSuchMethod\"/>\n</Object>\n");
    folder.Write("templates/bad/Id.xml", "<Object>\n  <Image/>\n  <Button target=\"#missing\"/>\n</Object>\n");
    folder.Write("templates/bad/Picture.xml", "<Object>\n  <Image sprite=\"no_such_picture\"/>\n</Object>\n");
    folder.Write("templates/bad/Text.xml", "<Object>\n  <Label text=\"@NO_SUCH_KEY\"/>\n</Object>\n");
    // The button's object has no picture of its own, and below it there is just a label, which
    // takes no tap. Each element is valid taken alone; the fault lies in how they are put
    // together.
    folder.Write("templates/bad/Link.xml",
                 "<Object name=\"Link\">\n  <Button/>\n  <Object><Label text=\"@HELLO\"/></Object>\n</Object>\n");
    // The counterpart to the broken templates: its text key has both languages, so no line of the
    // report may name it.
    folder.Write("templates/Good.xml", "<Object>\n  <Label text=\"@HELLO\"/>\n</Object>\n");
    folder.Write("scenes/Broken.xml",
                 "<Scene>\n  <Object>\n    <Object anchor=\"sideways\"/>\n  </Object>\n</Scene>\n");
    folder.Write("config/Odd.xml", "<StartConfig\n  scene=\"Start\" colour=\"red\"/>\n");
    folder.Write("theme.xml", "<Theme>\n  <Style class=\"Label\" name=\"x\" sise=\"3\"/>\n</Theme>\n");

    std::string report = Joined(Check(folder.Root()));
    auto at = [&](const std::string& file, int line) { return folder.Path(file) + ":" + std::to_string(line); };
    EXPECT_THAT(report, HasSubstr(at("text/t.xml", 3) + ": text key 'ONLY_EN' has no 'it' text"));
    EXPECT_THAT(report, HasSubstr(at("templates/bad/Class.xml", 2) + ": unknown class 'NoSuchWidget'"));
    EXPECT_THAT(report, HasSubstr(at("templates/bad/Field.xml", 3) + ": class 'Label' has no field 'colour'"));
    // Place and name are looked for separately here, as for the missing picture below, which
    // leaves the wording between them open.
    EXPECT_THAT(report, HasSubstr(at("templates/bad/Method.xml", 2)));
    EXPECT_THAT(report, HasSubstr("NoSuchMethod"));
    EXPECT_THAT(report, HasSubstr(at("templates/bad/Id.xml", 3) + ": no object with id 'missing'"));
    EXPECT_THAT(report, HasSubstr(at("templates/bad/Picture.xml", 2)));
    EXPECT_THAT(report, HasSubstr("no_such_picture"));
    EXPECT_THAT(report, HasSubstr(at("templates/bad/Text.xml", 2) + ": unknown text key 'NO_SUCH_KEY'"));
    EXPECT_THAT(report, HasSubstr(at("scenes/Broken.xml", 3) + ": not a number: 'sideways'"));
    EXPECT_THAT(report, HasSubstr(at("config/Odd.xml", 1) + ": StartConfig has no field 'colour'"));
    EXPECT_THAT(report, HasSubstr(at("theme.xml", 2) + ": class 'Label' has no field 'sise'"));
    // This fault is reported by the template's name, its path under templates without the
    // extension, and not by file and line. The pattern leaves open which object is named between
    // the quotes.
    EXPECT_THAT(report, ::testing::ContainsRegex("template bad/Link: '[^']*' has a control with nothing on it or "
                                                 "below it that takes a tap"));
    EXPECT_THAT(report, ::testing::Not(HasSubstr("Good.xml")));
}

} // namespace
} // namespace hv
