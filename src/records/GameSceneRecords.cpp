/*
 * Adds the record book to the clinic, hidden at first and working directly on the scene's own
 * results list.
 */
#include "clinic/GameScene.h"

namespace marlovex {
namespace {

constexpr int kRecordBookOrder = 4;

} // namespace

void GameScene::addRecordBook() {
    Ptr<ResultLayer> book = ResultLayer::create();
    if (!book)
        return;
    addChild(book, kRecordBookOrder, "RESULT_LAYER");
    book->setArray(results);
    book->visible(false);
    resultLayer = book.get();
}

} // namespace marlovex
