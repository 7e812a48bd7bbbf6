/*
 * Writes scene JSON and PNG files into a temporary asset tree and checks the UI components and
 * sprites that come out of them. The fixture registers the UI types and hands the runtime a scene
 * builder first, so that loading "Menu" can turn Scenes/Menu.json into live objects. The tests
 * then follow three paths: good values into component fields, a bad value into an AssetError that
 * says where it stands, and sprite names into pictures. The sprite test goes on from the loader to
 * Image, which picks its picture from a name, a shape or one set in code.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

#include "engine/scene/AssetError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;

class UiSceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
    }

    // Members are destroyed in reverse order, so the runtime and its scenes go before the
    // temporary tree they were loaded from.
    Tests::TempAssetRoot assets;
    Scenes::SceneRuntime runtime;
};

TEST_F(UiSceneFiles, AnInterfaceIsReadFromASceneFile) {
    assets.Write("Scenes/Menu.json", R"({"name": "Menu", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas", "ReferenceResolution": [1080, 1920], "MatchWidthOrHeight": 1},
                                        {"type": "RectTransform"}],
       "children": [
         {"name": "Panel", "components": [
            {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
            {"type": "CanvasGroup", "Alpha": 0, "Interactable": false},
            {"type": "GridLayoutGroup", "CellSize": [200, 200], "Padding": {"Left": 8, "Top": 4},
             "ChildAlignment": "UpperCenter", "Constraint": "FixedColumnCount", "ConstraintCount": 3}],
          "children": [
            {"name": "Fight", "components": [
               {"type": "RectTransform"},
               {"type": "Image", "Shape": "RoundedRectangle", "Color": [0.2, 0.6, 1, 1]},
               {"type": "Button", "TargetGraphic": {"ref": "Canvas/Panel/Fight"}}]},
            {"name": "Xp", "components": [
               {"type": "RectTransform"},
               {"type": "Image", "Type": "Filled", "FillMethod": "Radial360", "FillOrigin": 2, "FillAmount": 0.25}]},
            {"name": "Level", "components": [
               {"type": "RectTransform"},
               {"type": "Text", "Text": "Level:<color=#ffd700>1</color>", "FontSize": 36, "Alignment": "MiddleCenter"}]}]}]}]})");
    Scenes::Scene& scene = runtime.LoadScene("Menu");
    // The canvas is the scene's one root, and the panel is looked up as its direct child. The
    // assert stops the test before a null panel is dereferenced.
    Scenes::SceneObject* panel = scene.RootObjects().front()->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha, 0.0f);
    const auto* grid = panel->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->Padding.Left, 8);
    EXPECT_EQ(grid->Padding.Top, 4);
    EXPECT_EQ(grid->ChildAlignment, TextAnchor::UpperCenter);
    Scenes::SceneObject* fight = panel->FindChild("Fight");
    // The file's ref is a path of object names from the root, while the button's target is a
    // component: the path to "Fight" has to end at the Image on that object, here the button's
    // own.
    EXPECT_EQ(fight->GetComponent<Button>()->Target(), fight->GetComponent<Image>());
    // The file gives this image a shape and no sprite name, so the picture can come from the shape
    // alone.
    ASSERT_NE(fight->GetComponent<Image>()->SpriteImage(), nullptr);
    EXPECT_EQ(panel->FindChild("Xp")->GetComponent<Image>()->Method, FillMethod::Radial360);
    // Tags are not counted: "Level:" is 6 characters and the "1" inside the colour tag makes 7.
    EXPECT_EQ(panel->FindChild("Level")->GetComponent<Text>()->CharacterCount(), 7);
}

TEST_F(UiSceneFiles, AWrongValueNamesTheObjectComponentAndField) {
    assets.Write("Scenes/Menu.json", R"({"name": "Menu", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [{"type": "Image", "FillMethod": "Diagonal"}]}]}]})");
    // "Diagonal" names no fill method, so loading has to throw. FAIL covers a load that goes
    // through, and the object is reported by its path from the root, not by "Bar" alone.
    try {
        runtime.LoadScene("Menu");
        FAIL() << "the scene loaded";
    } catch (const Scenes::AssetError& error) {
        EXPECT_EQ(error.Where().Object, "Canvas/Bar");
        EXPECT_EQ(error.Where().Type, "Image");
        EXPECT_EQ(error.Where().Field, "FillMethod");
    }
}

TEST_F(UiSceneFiles, SpritesLoadFromPngFilesUnderTheAssetTree) {
    // RGBA32 means the bytes lie in the order R, G, B, A whatever the machine's byte order, so the
    // four writes below set one pixel's channels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    pixels[0] = 10, pixels[1] = 20, pixels[2] = 30, pixels[3] = 40;  // the first pixel, RGBA
    // IMG_SavePNG creates no folders; writing this empty file first makes Sprites/Icons exist.
    assets.Write("Sprites/Icons/keep", "");
    const std::string file = (Scenes::Assets::Root() / "Sprites/Icons/Sword.png").string();
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    const auto sprite = Sprites::Load("Icons/Sword");
    EXPECT_EQ(sprite->Width, 3);
    EXPECT_EQ(sprite->Height, 2);
    // The first four bytes show that the top row comes first, the channels keep their order and
    // the colour is not multiplied by alpha, which would turn 10 at alpha 40 into about 2.
    EXPECT_EQ(std::vector<uint8_t>(sprite->Pixels.begin(), sprite->Pixels.begin() + 4), (std::vector<uint8_t>{10, 20, 30, 40}));
    // This compares pointers, not pixels: the second load has to hand back the same sprite object.
    EXPECT_EQ(Sprites::Load("Icons/Sword"), sprite);  // kept

    // What leaves the tree is not found, like a missing file; what is no picture says so.
    EXPECT_THROW(Sprites::Load("../Sprites/Icons/Sword"), Scenes::AssetError);
    assets.Write("Sprites/Broken.png", "not a png");
    try {
        Sprites::Load("Broken");
        FAIL() << "loaded";
    } catch (const Scenes::AssetError& error) {
        // The caller asked for "Broken"; the message has to give the file's path in the tree,
        // folder and extension included.
        EXPECT_NE(std::string(error.what()).find("Sprites/Broken.png"), std::string::npos) << error.what();
    }

    // An image whose sprite is missing says which, once, and draws as a plain rectangle.
    Tests::LogCapture log;
    Scenes::Scene& scene = runtime.CreateScene("Shop");
    auto& object = runtime.CreateObject(scene, "Price");
    auto& image = object.AddComponent<Image>();
    image.Sprite = "Icons/Shield";
    // The capture is already running here, so a message is counted whether activation or the
    // SpriteImage call below causes it.
    runtime.Activate(object);
    EXPECT_EQ(image.SpriteImage(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Text().find("Image on 'Price': sprite 'Icons/Shield': not found"), std::string::npos) << log.Text();
    // Assigning the field is enough, with no call to reload: the next SpriteImage compares the
    // name and fetches the sprite already held above.
    image.Sprite = "Icons/Sword";
    EXPECT_EQ(image.SpriteImage(), sprite.get());

    // A picture set in code stays until the fields ask for another.
    const auto picture = Sprites::Circle(8);
    image.SetSprite(picture);
    // Sprite still says "Icons/Sword" here. Asking twice shows that the first call does not
    // quietly put the named sprite back.
    EXPECT_EQ(image.SpriteImage(), picture.get());
    EXPECT_EQ(image.SpriteImage(), picture.get());
    // Now the fields differ from what they were when the picture was set, so it gives way. With
    // the name empty, the shape decides.
    image.Sprite.clear();
    image.Shape = SpriteShape::Ring;
    EXPECT_EQ(image.SpriteImage(), Sprites::Standard(SpriteShape::Ring).get());
}

}  // namespace
