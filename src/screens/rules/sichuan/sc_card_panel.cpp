#include "screens/rules/sichuan/sc_card_panel.h"

namespace mj {

void ScCardPanel::onAddCard(Tile value, Tiles flowers) {
    if (value == kMissingTile) return;
    CardPanel::onAddCard(value, flowers);
    addCardBuHua(value, std::move(flowers));
}

void ScCardPanel::onGaiPaiOver(bool isNormal) {
    CardPanel::onGaiPaiOver(isNormal);
    gaiPaiOverBuHua(isNormal);
}

void ScCardPanel::onXueliuHuPai(bool selfDrawn, std::optional<Tile> winningTile, bool /*reconnect*/) {
    if (selfDrawn && winningTile) {
        createOneOutCard(*winningTile, OutCardState::Won);
        // The winning tile is still in the hand: it leaves it for the river.
        if (getHandCards().size() % 3 == 2) {
            deleteCardImageAndValueByValue(*winningTile);
            freshHandCardsPos(false);
        }
    }
    clearTingTipIcon();
}

void ScCardPanel::onXuezhanHuPai(bool selfDrawn, std::optional<Tile> winningTile, bool reconnect) {
    if (seat() != SEAT_1) {
        Tiles laid(getHandCards().size(), kHiddenTile);
        if (winningTile) {
            if (laid.size() % 3 == 2) laid.pop_back();
            laid.push_back(*winningTile);
        }
        reDrawExtraHandCards(laid, false);
    } else {
        resetHandCards(true);
        if (!selfDrawn && !reconnect && winningTile) {
            Tiles values = getHandCards();
            values.push_back(*winningTile);
            setHandCards(std::move(values));
            createOneHandCard(*winningTile, true);
        }
    }
    clearTingTipIcon();
}

void ScCardPanel::judgeOutCardBeHued(std::optional<Tile> winningTile) {
    if (!winningTile) return;
    if (Card* newest = lastOutCard(); newest && newest->getValue() == *winningTile) newest->setHuColor();
}

Card& ScCardPanel::createOneExtraHandCard(Tile value, const std::string& bgFrame, const std::string& faceFormat,
                                          bool isLast, bool isMing, int place) {
    if (seat() != SEAT_3 || isMing)
        return CardPanel::createOneExtraHandCard(value, bgFrame, faceFormat, isLast, isMing, place);
    // The opposite seat's won hand lies in one even row, without the gap before a drawn tile, and in that seat's
    // own perspective: the winning tile small with its face squeezed, the others enlarged and closed up. The row
    // stands higher by what the enlarged tiles grow downwards, so that they end above the seat's river.
    Card& tile = placeExtraHandCard(value, bgFrame, faceFormat, place, {0, -kWonRowLift});
    if (value.isHidden()) {
        adapterGaiCardForSeat3(tile, place);
    } else {
        tile.setScale(kFaceUpScale);
        tile.scaleCardTo(kFaceUpFace.x, kFaceUpFace.y);
        tile.shiftCardMove(kFaceUpShift.x, kFaceUpShift.y);
    }
    advanceExtraHandCard(tile, place);
    return tile;
}

} // namespace mj
