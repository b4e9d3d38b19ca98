/*
 * Builds three hidden pieces of the clinic's interface: the quit dialog, the visitor's request and
 * the symptom note. Each builder adds a node to the scene, hides it, fills it with pictures and
 * named buttons, and keeps its address in a member through which later code shows and hides it.
 * The names are the link to that code: touchEvent chooses its action by button name, and
 * savePopupMake looks up DATA and DATABACK. bindButtons reaches the buttons through the same
 * members, so the builders have to run before it.
 */
#include "clinic/GameScene.h"

#include "clinic/SavePopups.h"
#include "clinic/Visitor.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/Looks.h"

namespace marlovex {
namespace {

constexpr int kDialogOrder = 4;
constexpr int kNoteOrder = 2;
// One above the dim layer that openQuitDialog adds at 199, so the dialog stays in front of it.
constexpr int kQuitOrder = 200;

Sprite& addPicture(Node& parent, const Picture& picture, float x, float y, float scale = kPixelScale) {
    auto& sprite = parent.add<Sprite>(picture);
    sprite.anchor(0.5f, 0.5f).at(x, y).scale(scale);
    return sprite;
}

Button& addButton(Node& parent, const Picture& picture, float x, float y, const char* name, float scale = kPixelScale) {
    auto& button = parent.add<Button>(Face(picture));
    button.at(x, y).scale(scale).name(name);
    return button;
}

} // namespace

void GameScene::addQuitDialog() {
    const float centre = visibleSize.width / 2;
    auto& dialog = add<Layer>();
    dialog.visible(false).order(kQuitOrder);
    addPicture(dialog, frame("quitgame_base.png"), centre, 1000);
    addPicture(dialog, frame("quitgame_text.png"), centre, 1050, 1);
    // These names differ from the visitor dialog's OKAY and CANCEL because touchEvent handles both
    // pairs and tells them apart by name alone.
    addButton(dialog, frame("employ_pop_yes.png"), centre - 100, 950, "GOKAY", 4);
    addButton(dialog, frame("employ_pop_no.png"), centre + 100, 950, "GCANCEL", 4);
    quitLayer = &dialog;
}

void GameScene::addVisitorDialog() {
    const float centre = visibleSize.width / 2;
    auto& dialog = add<Node>();
    dialog.visible(false).order(kDialogOrder);
    addPicture(dialog, frame("quest_base01.png"), centre, 1150);
    addButton(dialog, frame("employ_pop_yes.png"), centre - 280, 975, "OKAY");
    addButton(dialog, frame("employ_pop_no.png"), centre + 280, 975, "CANCEL");
    addPicture(dialog, frame("quest_talkbubble.png"), centre - 120, 1150).anchor(0, 0);

    auto& request = dialog.add<Label>(std::string(visitorLines[1][1]), 30.0f);
    request.textColour(kBlack).dimensions(320, 180);
    request.anchor(0, 1).at(centre - 59, 1336).name("QLABEL");

    dialog.add<Sprite>().anchor(0.5f, 0).at(centre - 220, 1100).scale(kPixelScale).name("QMAN");
    addPicture(dialog, frame("spincoin_01.png"), centre - 120, 1050, 6);
    auto& reward = addSmallDigits(dialog, "5000");
    reward.anchor(0, 0.5f).at(centre - 50, 1050).scale(6).name("QGOLD");
    questDialog = &dialog;
}

void GameScene::addSymptomNote() {
    const float centre = visibleSize.width / 2;
    auto& note = add<SavePopups>();
    note.visible(false).order(kNoteOrder);
    auto& paper = note.add<NineSlice>(file("ui/box9.png"), Rect(2, 2, 23, 15));
    paper.contentSize(Size(150, 31));
    // The anchor (1, 0) pins the lower right corner, so paper of another size grows to the left
    // and upwards from this point.
    paper.anchor(1, 0).at(centre + 513, 1453).scale(kPixelScale).name("DATABACK");
    addButton(note, file("ui/symptomnote_bigger_window.png"), centre + 400, 1572, "SAVEBIG").order(1);
    addButton(note, frame("exit_sizeup.png"), centre + 469, 1572, "SAVECLOSE").order(1);
    // An empty holder: savePopupMake hands it to fillSymptomNote together with the paper, and does
    // not fill the note if either is missing.
    note.add<Node>().at(0, 1499).name("DATA");
    savePopups = &note;
}

} // namespace marlovex
