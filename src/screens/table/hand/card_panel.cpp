/*
 * Keeps one seat's tiles in two parallel lists, the values in m_handCards and the nodes that show
 * them in m_cardsVector, and carries both through deal, draw, meld, swap, discard and the end of a
 * hand. New nodes are placed at a running cursor, m_handCardPos with m_cardLayer, which starts
 * from where the melds end; so a change to the melds has to be followed by a new layout of the
 * hand. SEAT_1 shows faces and is matched by value, while the other seats hold hidden tiles and
 * give up their last one. A discard made by touch is shown at once and waits in m_lastOutHandCard
 * until dealServerOutCard confirms or corrects it. The river and the melds keep their own nodes
 * and layout, and ruleSetRow supplies the differences between rule sets.
 */
#include "screens/table/hand/card_panel.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "model/game_types.h"
#include "model/model_host.h"
#include "model/sound/game_sound.h"
#include "model/table/room_config.h"
#include "ui/overlays/alarm_tip.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace mj {
namespace {

// Prop slots of the tiles.
constexpr int kDealDropSlot = 100;
constexpr int kSwapRiseSlot = 112;
// Runs on the same copy and at the same time as the rise, so it has a slot of its own.
constexpr int kSwapFadeSlot = 113;
constexpr int kSwapSlideSlot = 121;
constexpr int kDrawDropSlot = 431;
// Shared by the plain slide and the three legs of the drawn tile's hop, which follow one another.
constexpr int kCloseUpSlot = 1111;

constexpr Millis kDropTime = 200ms;
constexpr float kHopHeight = 130;
constexpr Millis kHopRise = 167ms;
constexpr float kSwapRise = 100;

GameType gameType() {
    return G_RoomCfg->gameType.get();
}

// Skips handles whose card is gone, so the result can be shorter than the input. An index into it
// fits the handle list only as long as no handle in that list is empty; findCardByValue and
// removeHandTileAt rely on that.
template <class T>
std::vector<T*> rawOf(const std::vector<Handle<T>>& handles) {
    std::vector<T*> raw;
    for (const Handle<T>& each : handles)
        if (each) raw.push_back(each.get());
    return raw;
}

void destroyAll(std::vector<Handle<Card>>& tiles) {
    for (Handle<Card>& tile : tiles)
        if (tile) tile->destroy();
    tiles.clear();
}

} // namespace

// Members are initialised in the order in which the class declares them, so m_coord has to be
// declared before m_river and m_melds, which are built with it.
CardPanel::CardPanel(LocalSeat seat, GameData& gameData, CardPanelHost& host)
    : m_seat(seat), m_data(gameData), m_host(host), m_coord(CardPanelCoord::of(seat)), m_river(*this, seat, m_coord),
      m_melds(*this, seat, m_coord) {
    clearTableForGame();
}

// Model and layout

void CardPanel::clearTableForGame() {
    // Stops a pending uncovering, which would otherwise rebuild a hand on the cleared table.
    if (m_gaiPaiAnim) m_gaiPaiAnim->destroy();
    m_handCards.clear();
    m_huaCards.clear();
    m_outCards.clear();
    m_extraCards.clear();
    m_myOutCards.clear();
    m_beforeOutCards.clear();
    destroyAll(m_cardsVector);
    m_river.clear();
    m_melds.clear();
    m_lastOutHandCard = {};
    // The melds go first: the hand's start is computed from their cursor and count.
    resetExtraCardPosAndLayer();
    resetHandCardPosAndLayer();
}

// The first gate of onTouch. The deal closes it in onDealCardBd, and onGaiPaiOver opens it once
// the uncovered hand stands.
void CardPanel::enableSelect(bool flag) {
    m_selectFlag = flag;
}

// Sets the values alone; nodes follow from onDealCardStep or reDrawHandCards.
void CardPanel::setHandAndHuaCards(Tiles values, Tiles flowers) {
    m_handCards = std::move(values);
    m_huaCards = std::move(flowers);
}

std::vector<Card*> CardPanel::handTiles() const {
    return rawOf(m_cardsVector);
}

std::vector<Card*> CardPanel::riverTiles() const {
    return m_river.tiles();
}

void CardPanel::resetExtraCardPosAndLayer() {
    m_melds.reset();
}

// Puts the cursor back to the hand's first place. That place depends on the melds, so a cursor
// computed before a meld was added or removed is out of date.
void CardPanel::resetHandCardPosAndLayer() {
    m_handCardPos = hand::handStart(m_seat, m_coord, m_melds.cursor(), m_melds.count());
    m_cardLayer = m_coord.handCardLayer;
}

// Appends a node at the cursor and moves the cursor past it. For a drawn tile the gap goes into
// both the tile's place and the cursor. The value joins m_handCards elsewhere, and seats other
// than SEAT_1 get a hidden tile whatever value is passed.
Card& CardPanel::createOneHandCard(Tile value, bool isAddCard) {
    if (!m_handCardPos) resetHandCardPosAndLayer();
    const Vec2 gap = isAddCard ? m_coord.addCardDiff : Vec2{};
    // In this seat each later tile lies one level beneath the one before it.
    if (m_seat == SEAT_2) --m_cardLayer;
    Card& tile = add<Card>(m_seat == SEAT_1 ? value : kHiddenTile, m_coord.handCardBg, m_coord.handCardImage);
    const Vec2 at = *m_handCardPos + gap;
    tile.setBgAlign(m_coord.cardAlign);
    tile.setScale(m_coord.handCardScale);
    tile.shiftCardMove(0, 2);
    tile.setOriginPos(at.x, at.y);
    tile.setLevel(m_cardLayer);
    m_cardsVector.emplace_back(tile);
    *m_handCardPos += hand::handStep(m_coord, tile.getSize()) + gap;
    return tile;
}

// Places the existing nodes again in list order without creating or sorting any. It also renews
// the cursor, which ends behind the last tile, ready for createOneHandCard.
void CardPanel::layOutHand() {
    resetHandCardPosAndLayer();
    const auto tiles = handTiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Card& tile = *tiles[i];
        // The drawn tile of a hand at its turn rests apart, also while it is raised.
        const bool apart = i + 1 == tiles.size() && hand::hasDrawGap(static_cast<int>(tiles.size()));
        // The gap can apply to the last tile alone, so it moves no other tile of this pass and is
        // not added to the cursor.
        const Vec2 at = *m_handCardPos + (apart ? m_coord.addCardDiff : Vec2{});
        tile.setOriginPos(at.x, at.y);
        tile.setLevel(m_cardLayer);
        if (m_seat == SEAT_1) tile.setDown();
        *m_handCardPos += hand::handStep(m_coord, tile.getSize());
        if (m_seat == SEAT_2) --m_cardLayer;
    }
}

// Reorders the nodes and leaves m_handCards as it is. sortOrder returns source indices: for tiles
// A, B, C the order 2, 0, 1 gives C, A, B. Places on the screen change with the next layOutHand.
void CardPanel::sortHand() {
    std::vector<hand::SortKey> keys;
    for (const Card* tile : handTiles()) keys.push_back({tile->getValue(), tile->isOuted()});
    const RoomConfig& room = *G_RoomCfg;
    // Outside rooms that play with a lack suit the sort gets NONE, whatever queType holds.
    const hand::SortRules rules{.gameType = room.gameType.get(),
                                .isLaiZi = [&room](Tile tile) { return room.isWhLaiZi(tile); },
                                .lack = room.getIsDingQue() ? m_data.queType.get() : DingQueType::NONE};
    const auto order = hand::sortOrder(keys, rules);
    std::vector<Handle<Card>> sorted;
    const auto tiles = handTiles();
    for (const std::size_t i : order) sorted.emplace_back(*tiles[i]);
    m_cardsVector = std::move(sorted);
}

// True for a winner in a rule set where winners stop. Such a hand is frozen: freshHandCardsPos
// leaves it alone and onTouch ignores it.
bool CardPanel::isBloodBattleWinner() const {
    return ruleSetRow(gameType()).winnerStops && m_data.isHu.get();
}

// Lowers, sorts, tints and lays out, in that order: the layout follows the list order that the
// sort has just set. Sorting is limited to SEAT_1, since the other hands have no values to sort
// by.
void CardPanel::freshHandCardsPos(bool sortFlag, bool isAddCard) {
    if (isBloodBattleWinner()) return;
    // Comes before the check for an empty hand, so the table's highlight of the raised tile's
    // value goes even when no tile is left. While a swap is being chosen the call does nothing.
    if (m_seat == SEAT_1) resetHandCards();
    if (m_cardsVector.empty()) return;
    if (sortFlag && m_seat == SEAT_1) sortHand();
    // A winner who plays on keeps the hand dark when a tile is drawn; in the other cases the tint
    // follows the lack suit.
    if (isAddCard && ruleSetRow(gameType()).winnerPlaysOn && m_data.isHu.get()) {
        for (Card* tile : handTiles()) tile->setDarkColor();
    } else {
        freshDingQueState();
    }
    layOutHand();
}

// Builds new nodes in the order given, without sorting or setting the last tile apart;
// freshHandCardsPos does both afterwards. onGaiPaiOver passes m_handCards itself, so that list
// must not be cleared before the loop has read it.
void CardPanel::reDrawHandCards(const Tiles& values) {
    destroyAll(m_cardsVector);
    m_handCards = values;
    resetHandCardPosAndLayer();
    for (const Tile value : values) createOneHandCard(value);
}

void CardPanel::clearHandCards() {
    destroyAll(m_cardsVector);
    m_handCards.clear();
    m_huaCards.clear();
}

void CardPanel::clearOutCards() {
    m_river.clear();
    m_outCards.clear();
}

void CardPanel::clearExtraCards() {
    m_melds.clear();
    m_extraCards.clear();
}

// Searches from the end. For SEAT_1 it finds the last tile of that value: in 3, 5, 5 a search for
// 5 gives index 2. For the other seats the last tile matches whatever the value. A miss returns
// null with index 0, so the pointer has to be checked before the index is used.
std::pair<Card*, std::size_t> CardPanel::findCardByValue(Tile value) const {
    const auto tiles = handTiles();
    for (std::size_t i = tiles.size(); i-- > 0;)
        if (m_seat != SEAT_1 || tiles[i]->getValue() == value) return {tiles[i], i};
    return {nullptr, 0};
}

void CardPanel::removeHandTileAt(std::size_t index) {
    if (index >= m_cardsVector.size()) return;
    if (m_cardsVector[index]) m_cardsVector[index]->destroy();
    m_cardsVector.erase(m_cardsVector.begin() + static_cast<std::ptrdiff_t>(index));
}

void CardPanel::deleteCardImageByValue(Tile value) {
    if (auto [tile, index] = findCardByValue(value); tile) removeHandTileAt(index);
}

// SEAT_1 loses the first equal value, the other seats their last one. The check for an empty list
// comes first because end() - 1 needs at least one element. Returns what was removed, or nothing
// when the value is not held.
std::optional<Tile> CardPanel::deleteCardValueByValue(Tile value) {
    if (m_handCards.empty()) return std::nullopt;
    auto at = m_seat == SEAT_1 ? std::find(m_handCards.begin(), m_handCards.end(), value) : m_handCards.end() - 1;
    if (at == m_handCards.end()) return std::nullopt;
    const Tile removed = *at;
    m_handCards.erase(at);
    return removed;
}

// Each round takes one node and one value, which keeps the two lists the same length as long as
// both hold the tile.
void CardPanel::deleteCardImageAndValueByValue(Tile value, int count) {
    for (int i = 0; i < count; ++i) {
        deleteCardImageByValue(value);
        deleteCardValueByValue(value);
    }
}

// Compares nodes and not values, since several tiles of a hand can carry the same value.
void CardPanel::deleteCardImageByCard(Card& tile) {
    const auto at = std::find_if(m_cardsVector.begin(), m_cardsVector.end(),
                                 [&tile](const Handle<Card>& each) { return each.get() == &tile; });
    if (at != m_cardsVector.end()) removeHandTileAt(static_cast<std::size_t>(at - m_cardsVector.begin()));
}

// Deal, draw, flowers and melds

void CardPanel::onDealCardBd(Tiles values, Tiles flowers) {
    destroyAll(m_cardsVector);
    resetHandCardPosAndLayer();
    setHandAndHuaCards(std::move(values), std::move(flowers));
    // No touch is taken while tiles are being dealt; onGaiPaiOver allows it again.
    enableSelect(false);
}

// Both bounds count from 1 and are inclusive, and they are cut to the hand: with 13 values a step
// of 13 to 16 creates tile 13 alone, and a step of 0 to 4 creates tiles 1 to 4.
void CardPanel::onDealCardStep(int first, int last) {
    last = std::min(last, static_cast<int>(m_handCards.size()));
    for (int i = std::max(first, 1); i <= last; ++i) {
        Card& tile = createOneHandCard(m_handCards[static_cast<std::size_t>(i - 1)]);
        // The offset runs from 80 above the tile's place to none, so the tile's real position is
        // final from the start.
        if (m_seat == SEAT_1) tile.addPropTranslate(kDealDropSlot, {0, -80}, {}, {kDropTime}).removeAtEnd();
    }
}

// Ends the deal. A normal one covers SEAT_1's hand for kCoverTime and then uncovers it sorted;
// otherwise the hand is put up at once, without cover or sound. The other seats have nothing to
// cover.
void CardPanel::onDealCardOver(bool isNormal) {
    // Stands before the early returns, so that a panel of any seat takes its own seat's
    // replacement tiles off the count.
    G_RoomCfg->reduceRemainNum(m_data.backHuaNum.get());
    if (m_seat != SEAT_1) {
        if (!isNormal) onGaiPaiOver(false);
        return;
    }
    enableSelect(false);
    if (!isNormal) {
        onGaiPaiOver(false);
        return;
    }
    for (Card* tile : handTiles()) tile->gaiPai(m_coord.extraAnGangImage);
    kEffectPlayer->play(Effects::AudioDealCard);
    // The timer's handle is kept so that clearTableForGame can cancel the uncovering, and so that
    // onGaiPaiOver can drop the timer when it is reached another way.
    m_gaiPaiAnim = after(kCoverTime, [this] { onGaiPaiOver(true); });
}

void CardPanel::onGaiPaiOver(bool isNormal) {
    if (m_gaiPaiAnim) m_gaiPaiAnim->destroy();
    // A tile thrown while the deal lay covered is still on its way to the river: it stays out of the hand until the
    // server's discard settles it, or its echo would throw it a second time.
    const std::optional<Tile> thrown = m_lastOutHandCard ? std::optional{m_lastOutHandCard->getValue()} : std::nullopt;
    // Destroys every node of the hand, the thrown one included. That is why its value was read
    // before this line and why m_lastOutHandCard is pointed at a new node after it.
    reDrawHandCards(m_handCards);
    if (thrown) {
        if (Card* tile = findCardByValue(*thrown).first) {
            tile->hide();
            // The mark keeps the hidden tile out of hasDingQueCard and of the slide that closes
            // the hand, although it is still in both lists.
            tile->setOuted(true);
            m_lastOutHandCard = *tile;
        }
    }
    freshHandCardsPos(m_seat == SEAT_1);
    enableSelect(true);
    if (isNormal) kEffectPlayer->play(Effects::AudioDealCard);
}

// Replaces the flowers dealt to the hand with the tiles in m_huaCards and then sorts. Seats other
// than SEAT_1 show no faces, so they just refresh their flower count.
void CardPanel::gaiPaiOverBuHua(bool /*isNormal*/) {
    m_data.freshHuaNum();
    if (m_seat != SEAT_1) return;
    if (G_RoomCfg->dealHuaNum.get() > 0) {
        playFlowerAnim();
        m_host.playOperateSound(kOpeBuHua);
    }
    for (const Tile replacement : m_huaCards) {
        for (Card* tile : handTiles())
            if (tile->getValue().isFlower()) {
                tile->resetImageByValueAndType(replacement, m_coord.handCardImage);
                break;
            }
        // Each replacement overwrites the first flower still among the values: 5, F, G with the
        // replacements 7 and 3 becomes 5, 7, 3. Replacements beyond the last flower are ignored.
        const auto flower = std::find_if(m_handCards.begin(), m_handCards.end(), [](Tile t) { return t.isFlower(); });
        if (flower != m_handCards.end()) *flower = replacement;
    }
    freshHandCardsPos(true);
}

void CardPanel::onAddCard(Tile value, Tiles flowers) {
    // A draw whose packet ended before its tile adds nothing.
    if (value == kMissingTile) return;
    // The value alone joins the hand here; addCardBuHua and addCardBounce are what create the node
    // of a drawn tile.
    m_handCards.push_back(value);
    freshHandCardsPos(false, true);
    if (!flowers.empty()) m_data.addBackHuaNum(static_cast<int>(flowers.size()));
}

// Removes a drop that may still be running first, because addCardBuHua starts another one on the
// same tile with each face it turns.
void CardPanel::dropTile(Card& tile, float height) {
    tile.removeProp(kDrawDropSlot);
    tile.addPropTranslate(kDrawDropSlot, {0, -height}, {}, {kDropTime, Ease::BounceOut}).removeAtEnd();
}

void CardPanel::playFlowerAnim(std::optional<Vec2> centre) {
    // The panel fills the screen: the seat's point is a point of the panel.
    AtomAnimManager::getInstance().playAnim("keyframes/flower", {.x = centre ? std::optional{centre->x} : std::nullopt,
                                                                 .y = centre ? std::optional{centre->y} : std::nullopt,
                                                                 .width = kFlowerAnimBox.width,
                                                                 .height = kFlowerAnimBox.height,
                                                                 .parent = this,
                                                                 .level = kFlowerAnimLevel});
}

// Shows a drawn tile turning through its flowers to its real face. The faces form a queue, the
// flowers first and the value last. With flowers F and G and the value 7, F shows at once, the
// first tick shows G, the second shows 7 and stops the timer; the two ticks have counted two
// flowers.
Card& CardPanel::addCardBuHua(Tile value, Tiles flowers) {
    // Shared with the timer's callback, which still needs the queue after this method has
    // returned. The flag limits the animation and the sound to one for each draw, however many
    // flowers it turned.
    struct Faces {
        Tiles left;
        bool first = true;
        Handle<Timer> ticker;
    };
    auto faces = std::make_shared<Faces>();
    faces->left = std::move(flowers);
    faces->left.push_back(value);
    const Tile firstFace = faces->left.front();
    faces->left.erase(faces->left.begin());

    Card& tile = createOneHandCard(firstFace, true);
    // The tile was built with its first face, which may be a flower. Its real value is set before
    // the faces turn, because sorting and discarding read getValue().
    if (m_seat == SEAT_1) tile.setValue(value);
    freshDingQueState();
    const float height = m_seat == SEAT_1 ? 80 : 50;
    dropTile(tile, height);
    faces->ticker = tile.every(kFlowerTick, [this, &tile, faces, height] {
        // Met on the first tick of a draw without flowers, whose one face is already up. In the
        // other cases the check at the end of the callback stops the timer.
        if (faces->left.empty()) {
            faces->ticker->destroy();
            return;
        }
        const Tile face = faces->left.front();
        faces->left.erase(faces->left.begin());
        m_data.addHuaNum();
        if (faces->first) {
            faces->first = false;
            playFlowerAnim(RoomCoord::of(m_seat).opAnimPos);
            m_host.playOperateSound(kOpeBuHua);
        }
        if (m_seat == SEAT_1) tile.resetImageByValueAndType(face, m_coord.handCardImage);
        dropTile(tile, height);
        if (faces->left.empty()) faces->ticker->destroy();
    });
    return tile;
}

Card& CardPanel::addCardBounce(Tile value) {
    Card& tile = createOneHandCard(value, true);
    dropTile(tile, m_seat == SEAT_1 ? 80 : 50);
    return tile;
}

// Applies an operation to the hand: an added kong first upgrades the existing meld, then the tiles
// taken from the hand go, then a new meld is recorded and built. The hand is laid out last because
// the melds' cursor may have moved. Returns the new meld's tiles, which are none for a cancel.
Tiles CardPanel::onOperateCard(Tile value, OpValue bits) {
    const hand::MeldPlan plan = hand::meldFromOperation(bits, value);
    if (plan.bit == kOpeCancel) return {};
    m_host.playOperateSound(plan.bit);
    if (plan.bit == kOpeBuGang) switchPengToBuGang(value);
    for (const Tile taken : plan.taken) deleteCardImageAndValueByValue(taken);
    if (!plan.meld.empty()) {
        const MeldRecord& record = m_extraCards.emplace_back(MeldRecord{plan.bit, plan.meld});
        createOneExtraCardTb(record);
    }
    freshHandCardsPos(m_seat == SEAT_1);
    return plan.meld;
}

// Turns the first triplet of this value into a kong in both the drawn melds and the records. Just
// the triplet's bit is exchanged; other bits of the operation stay.
void CardPanel::switchPengToBuGang(Tile value) {
    m_melds.addKong(value);
    for (MeldRecord& record : m_extraCards)
        if ((record.operateValue & kOpePeng) && !record.cards.empty() && record.cards[0] == value) {
            record.operateValue = (record.operateValue & ~kOpePeng) | kOpeBuGang;
            record.cards = {value, value, value, value};
            break;
        }
}

// The way back when an added kong does not stand: the fourth tile goes and the record is a triplet
// again. The check for four tiles makes sure that three are left after the removal.
void CardPanel::switchBuGangToPeng(Tile value) {
    m_melds.removeAddedKong(value);
    for (MeldRecord& record : m_extraCards)
        if ((record.operateValue & hand::kRobbableKongs) && record.cards.size() == 4 && record.cards[0] == value) {
            record.cards.pop_back();
            record.operateValue = (record.operateValue & ~hand::kRobbableKongs) | kOpePeng;
            break;
        }
}

void CardPanel::reDrawExtraCards(const std::vector<SnapshotMeld>& melds) {
    clearExtraCards();
    resetExtraCardPosAndLayer();
    for (const SnapshotMeld& meld : melds) {
        Tiles tiles = hand::meldTilesOf(meld.opValue, meld.card);
        if (tiles.empty()) continue;
        // A kong is recorded as four of the meld's own tile, whatever meldTilesOf returned, since
        // switchBuGangToPeng compares the record's first tile with the value.
        if (tiles.size() == 4) tiles.assign(4, meld.card);
        const MeldRecord& record = m_extraCards.emplace_back(MeldRecord{meld.opValue, tiles});
        createOneExtraCardTb(record);
    }
}

// Lays the hand down with the winning tile at its end, where the draw gap sets it apart: 2, 3, 4,
// 5, 5 won on 3 is shown as 2, 4, 5, 5, 3. Just one copy is moved. Where winners play on, the
// winning tile is taken out and not put back.
void CardPanel::onGameOver(const Tiles& values, std::optional<Tile> winningTile) {
    Tiles shown = values;
    if (winningTile && hand::hasDrawGap(static_cast<int>(shown.size()))) {
        if (const auto at = std::find(shown.begin(), shown.end(), *winningTile); at != shown.end()) {
            shown.erase(at);
            if (!ruleSetRow(gameType()).winnerPlaysOn) shown.push_back(*winningTile);
        }
    }
    reDrawExtraHandCards(shown, true);
    switchAnGangToMing();
    // A tile drawn just before the end may still have been turning its flowers over: laid down, it counts them all.
    m_data.freshHuaNum();
}

void CardPanel::switchAnGangToMing() {
    m_melds.turnConcealedUp();
}

// Meld layout

void CardPanel::createOneExtraCardTb(const MeldRecord& record) {
    m_melds.build(record, ruleSetRow(gameType()).concealedKongsShown);
}

// Lays the hand down as if it continued the melds. Tiles count from 1, and laidDownSlot turns the
// count and the number of melds already there into a group and a slot, from which the artwork and
// the level follow. Hidden values get the back of a tile and no face.
void CardPanel::reDrawExtraHandCards(const Tiles& values, bool isMing) {
    destroyAll(m_cardsVector);
    m_handCards = values;
    m_handCardPos = m_melds.cursor() + m_coord.extraHandCardDiff;
    const int groups = m_melds.count();
    const int count = static_cast<int>(values.size());
    for (int k = 1; k <= count; ++k) {
        const hand::LaidDownSlot slot = hand::laidDownSlot(k, groups);
        const int place = hand::meldPlace(slot.group, slot.slot);
        const hand::MeldArt art = hand::meldArt(m_seat, place);
        const Tile value = values[static_cast<std::size_t>(k - 1)];
        const bool isLast = k == count && hand::hasDrawGap(count);
        if (value.isHidden())
            createOneExtraHandCard(value, art.faceDownBg, {}, isLast, isMing, place);
        else
            createOneExtraHandCard(value, art.faceUpBg, art.faceFormat, isLast, isMing, place);
    }
}

Card& CardPanel::createOneExtraHandCard(Tile value, const std::string& bgFrame, const std::string& faceFormat,
                                        bool isLast, bool /*isMing*/, int place) {
    const Vec2 gap = isLast ? m_coord.addCardDiff : Vec2{};
    const hand::MeldArt art = hand::meldArt(m_seat, place);
    // The artwork's shift moves this tile alone, while the gap is also passed to
    // advanceExtraHandCard and so carries over to the cursor.
    Card& tile = placeExtraHandCard(value, bgFrame, faceFormat, place, gap + Vec2{art.shiftX, 0});
    if (m_seat == SEAT_1) {
        tile.setScale(1.2F);
        tile.shiftCardMove(art.faceOffset.x, art.faceOffset.y);
        tile.scaleCardTo(0.9F, 0.9F);
    }
    advanceExtraHandCard(tile, place, gap);
    return tile;
}

// The melds create the node, but its handle goes into m_cardsVector: the laid-down tile counts as
// part of the hand and disappears when the hand is cleared.
Card& CardPanel::placeExtraHandCard(Tile value, const std::string& bgFrame, const std::string& faceFormat, int place,
                                    Vec2 offset) {
    if (!m_handCardPos) resetHandCardPosAndLayer();
    const hand::MeldArt art = hand::meldArt(m_seat, place);
    const Vec2 at = *m_handCardPos + m_coord.extraToHandDiff + offset;
    Card& tile = m_melds.addTile(value, bgFrame, faceFormat, art.faceIndex, place, at, m_melds.level());
    m_cardsVector.emplace_back(tile);
    return tile;
}

void CardPanel::advanceExtraHandCard(const Card& tile, int place, Vec2 gap) {
    *m_handCardPos += hand::meldStep(m_coord, tile.getSize()) + gap;
    m_melds.stepLevel(place);
}

void CardPanel::adapterGaiCardForSeat3(Card& tile, int place) {
    if (m_seat != SEAT_3) return;
    tile.setScale(1.2F);
    tile.scaleCardTo(0.783F, 0.65F);
    const Vec2 at = tile.getOriginPos();
    tile.setOriginPos(at.x + hand::farFaceDownShift(place), at.y);
}

// The river

void CardPanel::resetOutCardPosAndLayer() {
    m_river.reset();
}

Card& CardPanel::createOneOutCard(Tile value, OutCardState state) {
    return m_river.lay(value, state);
}

// Lays the river tile and marks it as the newest, so that dealServerOutCard can correct it later.
// Without a hand tile the discard appears with no flight.
void CardPanel::doNormalCardOut(Tile value, Card* handTile) {
    m_river.setNewest(createOneOutCard(value));
    if (handTile) playOutCardAnim(*handTile);
}

void CardPanel::playOutCardAnim(Card& handTile) {
    m_river.flyFrom(handTile, [this](Vec2 pointer) { m_host.showOutCardFinger(pointer); });
}

bool CardPanel::judgeRemoveOperateCard(OpValue bits, Tile value) {
    return m_river.takeBack(bits, value, ruleSetRow(gameType()).winnerPlaysOn);
}

// Tiles without a state of their own are laid as Plain. Each one is marked as the newest in turn,
// which leaves the mark on the last.
void CardPanel::reDrawOutCards(const Tiles& values, const std::vector<OutCardState>& states) {
    m_river.clear();
    m_outCards = values;
    for (std::size_t i = 0; i < values.size(); ++i)
        m_river.setNewest(createOneOutCard(values[i], i < states.size() ? states[i] : OutCardState::Plain));
}

// The finger

std::optional<std::size_t> CardPanel::raisedIndex() const {
    const auto tiles = handTiles();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]->isUp()) return i;
    return std::nullopt;
}

// Finds the tile under the finger and writes `index` just when there is one. Once the finger is
// more than 30 above where it came down, the raised tile is tried first, so a drag keeps hold of
// it; before that its neighbours come first, so sliding sideways changes the choice. With a touch
// at y 600, the order switches above y 570.
Card* CardPanel::touchedCard(Vec2 point, std::optional<std::size_t> raised, std::size_t& index) const {
    const auto tiles = handTiles();
    const auto hits = [&](std::size_t i) { return tiles[i]->getVisible() && tiles[i]->containsPoint(point); };
    const auto pick = [&](std::size_t i) {
        index = i;
        return tiles[i];
    };
    if (raised && point.y < m_fingerY - 30) {
        if (hits(*raised)) return pick(*raised);
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (hits(i)) return pick(i);
        return nullptr;
    }
    // An empty `raised` is unequal to every index, so without a raised tile the whole hand is
    // tested here.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (i != raised && hits(i)) return pick(i);
    if (raised && hits(*raised)) return pick(*raised);
    return nullptr;
}

bool CardPanel::mayDiscard() const {
    return m_data.getIsMyTurn() && !m_data.isHu.get();
}

// As long as the hand holds tiles of the lack suit, no others may be thrown. The answer rests on
// m_isDingQueCardLeft, which onTouch renews when the finger comes down.
bool CardPanel::lackAllows(const Card& tile) const {
    return !m_isDingQueCardLeft || tile.isDingQueCard(m_data.queType.get());
}

// Drives choosing and throwing. A first touch raises a tile, and a second touch on it, or a drag
// far enough upwards, throws it. During a swap the touches go to selectOnSwap instead.
void CardPanel::onTouch(const Touch& touch) {
    if (!m_selectFlag || !m_data.isPlaying.get() || isBloodBattleWinner() || m_data.isTing.get() || m_data.isAi.get() ||
        m_data.isSelectQue.get())
        return;
    const Vec2 point = touch.pos;
    if (touch.action == kFingerDown) m_fingerY = point.y;
    const auto raised = raisedIndex();
    std::size_t index = 0;
    Card* touched = touchedCard(point, raised, index);
    Card* raisedTile = raised ? handTiles()[*raised] : nullptr;
    const bool mayOut = mayDiscard();

    if (m_data.isHuaning.get() == HuanState::Choosing) {
        if (touched && touch.action != kFingerUp && touch.action != kFingerCancel)
            selectOnSwap(index, *touched, touch.action);
        return;
    }

    switch (touch.action) {
    case kFingerDown:
        // Moves and releases count just after a touch that began here. dealLocalOutCard clears the
        // flag, so the rest of the gesture that threw a tile cannot throw another.
        m_touchBegin = true;
        m_isDingQueCardLeft = G_RoomCfg->getIsDingQue() && hasDingQueCard();
        if (raisedTile && touched == raisedTile) {
            if (mayOut && lackAllows(*raisedTile)) dealLocalOutCard(*raisedTile, index);
        } else if (touched) {
            setSelectCardUp(index, *touched, touch.action);
            m_select = point;
        } else {
            resetHandCards();
        }
        break;
    case kFingerMove:
        if (!m_touchBegin) break;
        if (touched && touched != raisedTile) {
            setSelectCardUp(index, *touched, touch.action);
            m_select = point;
        } else if (raisedTile && point.y < raisedTile->getOriginPos().y && mayOut && lackAllows(*raisedTile)) {
            // The tile follows the finger from the point where it was chosen: chosen at (400, 600)
            // and dragged to (410, 540), it is offset by (10, -60).
            raisedTile->selectCardUpDiff(point.x - m_select.x, point.y - m_select.y);
        }
        break;
    case kFingerUp:
        if (!m_touchBegin || !raisedTile) break;
        // Measured from the tile's resting place and not from its raised one. A release below that
        // height leaves the tile raised, so it can still be thrown with another touch.
        if (raisedTile->getOriginPos().y - raisedTile->getPos().y > CardPanelCoord::outCardDiffY && mayOut &&
            lackAllows(*raisedTile)) {
            dealLocalOutCard(*raisedTile, *raised);
        } else {
            raisedTile->setUp(true);
        }
        break;
    default: break;
    }
}

void CardPanel::setSelectCardUp(std::size_t index, Card& tile, FingerAction action) {
    if (m_data.isHuaning.get() == HuanState::Choosing) {
        selectOnSwap(index, tile, action);
        return;
    }
    const auto tiles = handTiles();
    if (index >= tiles.size() || tiles[index] != &tile) return;
    // Lowers the previous choice first, which also takes back the sideways shift it gave to its
    // neighbours before setCardUp shifts them anew.
    resetHandCards();
    setCardUp(index, tile, false);
    m_host.hideTingTipView();
    if (m_data.isSelectTing.get() && !m_data.isTing.get() && tile.getTingInfo())
        m_host.showTingTipView(*tile.getTingInfo());
    kEffectPlayer->play(Effects::AudioCardClick);
}

// setUp returns the room that the raised tile gained, and the tiles after it move aside by that
// much: with a gain of 12 at index 3, the tiles from index 4 on move 12 to the right.
void CardPanel::setCardUp(std::size_t index, Card& tile, bool noScale) {
    const float gained = tile.setUp(noScale);
    m_host.showTableCardUpTip(tile.getValue());
    const auto tiles = handTiles();
    for (std::size_t i = index + 1; i < tiles.size(); ++i) tiles[i]->shiftMove(gained, 0);
}

// While a swap is being chosen the raised tiles are the choice itself, so they stay up unless
// `force` is set, as it is when the swap is answered.
void CardPanel::resetHandCards(bool force) {
    if (m_data.isHuaning.get() == HuanState::Choosing && !force) return;
    m_host.showTableCardUpTip(std::nullopt);
    if (m_data.isSelectTing.get()) m_host.hideTingTipView();
    for (Card* tile : handTiles()) tile->setDown();
}

// Darkens the tiles in the river and the melds that equal the value and lightens the rest; without
// a value all of them turn light. Tiles in the winning colour keep it.
void CardPanel::showCardUpTip(std::optional<Tile> value) {
    const auto tint = [&value](Card* tile) {
        if (!tile || tile->isHuColor()) return;
        if (value && tile->getValue() == *value)
            tile->setDarkColor();
        else
            tile->setLightColor();
    };
    for (Card* tile : riverTiles()) tint(tile);
    for (const MeldGroup& group : m_melds.groups())
        for (const Handle<Card>& tile : group.cards) tint(tile.get());
}

// Tiles missing from the new map lose what they carried, so no tile keeps the information of an
// earlier turn.
void CardPanel::freshTingInfo(const TingInfos& infos) {
    if (m_seat != SEAT_1) return;
    m_data.tingInfos.set(infos);
    for (Card* tile : handTiles()) {
        const auto found = infos.find(tile->getValue());
        tile->setTingInfo(found == infos.end() ? std::nullopt : std::optional{found->second});
    }
}

// Lights the tiles whose discard leaves the hand ready and darkens the rest. The extra icon
// appears where the rule set has no declaration and the seat is not on automatic play.
void CardPanel::onSelectTing() {
    enableSelect(true);
    m_data.isSelectTing.set(true);
    const bool markers = !m_data.isAi.get() && !ruleSetRow(gameType()).declaresReady;
    for (Card* tile : handTiles()) {
        if (tile->getTingInfo()) {
            tile->setLightColor();
            if (markers) tile->setTingTipIcon();
        } else {
            tile->setDarkColor();
            tile->clearTingTipIcon();
        }
    }
}

void CardPanel::cancelTing() {
    enableSelect(true);
    m_data.isSelectTing.set(false);
    for (Card* tile : handTiles()) {
        tile->clearTingTipIcon();
        tile->setTingInfo(std::nullopt);
        tile->setLightColor();
    }
}

void CardPanel::clearTingTipIcon() {
    for (Card* tile : handTiles()) tile->clearTingTipIcon();
}

// Throws a tile before the server has answered. The node stays in the hand, hidden and marked, and
// the value stays in m_handCards, until dealServerOutCard removes or restores them.
void CardPanel::dealLocalOutCard(Card& tile, std::size_t index) {
    // Both lists must have the size of a hand at its turn. If either has not, the table no longer
    // matches the server's, and a reconnect is asked for instead of a discard.
    if (!hand::hasDrawGap(static_cast<int>(m_handCards.size())) ||
        !hand::hasDrawGap(static_cast<int>(m_cardsVector.size()))) {
        m_host.forceReconnect();
        return;
    }
    m_lastOutHandCard = tile;
    m_touchBegin = false;
    const Tile value = tile.getValue();
    // Must come before the tile is hidden, since the flight to the river starts from it.
    doNormalCardOut(value, &tile);
    m_host.playOutCardSound(value);
    tile.hide();
    tile.setOuted(true);
    playOutCardSwitchAnim(index);
    const bool selecting = m_data.isSelectTing.get();
    // Read before cancelTing, which clears both the selection and the information on the tile.
    const bool ting = selecting && ruleSetRow(gameType()).declaresReady && !m_data.isTing.get() && tile.getTingInfo();
    if (selecting) cancelTing();
    m_data.setIsMyTurn(false);
    m_host.requestOutCard(value, ting);
    m_data.freshHuaNum();
}

// Closes the gap that a thrown tile left. It notes where each tile stood, sorts and lays out the
// hand, then lets each tile travel from its old place to its new one.
void CardPanel::playOutCardSwitchAnim(std::size_t index) {
    const auto before = handTiles();
    if (before.empty() || index + 1 >= before.size()) {
        freshHandCardsPos(true);
        return;
    }
    Card* drawn = before.back();
    std::vector<std::pair<Card*, float>> was;
    for (Card* tile : before) was.emplace_back(tile, tile->getOriginPos().x);
    freshHandCardsPos(true);
    for (auto [tile, oldX] : was) {
        if (tile->isOuted()) continue;
        // The offset from the new place back to the old one. A tile that moved from x 500 to 420
        // starts at +80 and slides home in 160 ms, so the speed is the same for any distance.
        const float d = oldX - tile->getOriginPos().x;
        if (d == 0) continue;
        tile->removeProp(kCloseUpSlot);
        // The drawn tile hops over the others when it has at least one and a half widths to
        // travel; nearer than that it slides like the rest.
        if (tile != drawn || std::abs(d) < 1.5F * tile->getSize().width) {
            tile->addPropTranslate(kCloseUpSlot, {d, 0}, {}, {2ms * std::abs(d)}).removeAtEnd();
            continue;
        }
        // Over a distance of 300 the hop takes 167 ms up, 180 ms across and 167 ms down. Each leg
        // starts at the offset where the one before ended, so the tile does not jump between them.
        const FineMillis travel = 0.6ms * std::abs(d);
        tile->addPropTranslate(kCloseUpSlot, {d, 0}, {d, -kHopHeight}, {kHopRise, Ease::BackOut})
            .removeAtEnd([tile, d, travel] {
                tile->addPropTranslate(kCloseUpSlot, {d, -kHopHeight}, {0, -kHopHeight}, {travel, Ease::SinIn})
                    .removeAtEnd([tile] {
                        tile->addPropTranslate(kCloseUpSlot, {0, -kHopHeight}, {}, {kHopRise, Ease::BackIn})
                            .removeAtEnd();
                    });
            });
    }
}

void CardPanel::onOutCard(Tile value) {
    dealServerOutCard(value);
    if (m_selectFlag) cancelTing();
    clearTingTipIcon();
}

// Settles a discard that the server reports. Other seats throw their last hidden tile. SEAT_1
// either confirms the tile thrown by touch, corrects it, or throws one that was not touched here.
void CardPanel::dealServerOutCard(Tile value) {
    m_outCards.push_back(value);
    m_data.freshHuaNum();
    if (m_seat != SEAT_1) {
        Card* last = m_cardsVector.empty() ? nullptr : m_cardsVector.back().get();
        // The flight needs the hand tile, so its node is deleted after this call.
        doNormalCardOut(value, last);
        if (last) deleteCardImageByCard(*last);
        if (!m_handCards.empty()) m_handCards.pop_back();
        freshHandCardsPos(false);
        m_host.playOutCardSound(value);
        if (m_seat == SEAT_4) {
            m_beforeOutCards.push_back(value);
            if (m_beforeOutCards.size() == 1) m_host.onHandGuide(HandGuide::NotChi);
        }
        return;
    }
    if (m_lastOutHandCard) {
        Card& pending = *m_lastOutHandCard;
        m_myOutCards.push_back(pending.getValue());
        if (m_myOutCards.size() == 1) m_host.onHandGuide(HandGuide::FirstOutCard);
        if (m_myOutCards.size() == 2) m_host.onHandGuide(HandGuide::LeZi);
        // The river tile and the sound came with the touch; what remains is to take the tile out
        // of both lists.
        if (pending.getValue() == value) {
            deleteCardImageByCard(pending);
            deleteCardValueByValue(value);
        } else {
            // The server's discard wins: the tile comes back and the river shows what was thrown.
            pending.show();
            pending.setOuted(false);
            if (Card* newest = m_river.newest()) newest->resetImageByValueAndType(value, m_coord.outCardImage);
            deleteCardImageAndValueByValue(value);
            freshHandCardsPos(true);
        }
    } else {
        auto [tile, index] = findCardByValue(value);
        doNormalCardOut(value, tile);
        if (tile) {
            deleteCardImageByCard(*tile);
            deleteCardValueByValue(value);
            // The index is where the tile stood before its removal, so it now marks the gap to
            // close.
            playOutCardSwitchAnim(index);
        }
        m_host.playOutCardSound(value);
        // The server discarded a tile that this hand does not hold, so the two hands differ and
        // the table has to be fetched again.
        if (!tile) m_host.forceReconnect();
    }
    m_lastOutHandCard = {};
}

// Swapping three and the lack suit

std::vector<Card*> CardPanel::getUpCards() const {
    std::vector<Card*> up;
    for (Card* tile : handTiles())
        if (tile->isUp()) up.push_back(tile);
    return up;
}

void CardPanel::onSwapCardStartBd(const Tiles& suggested) {
    enableSelect(true);
    const auto tiles = handTiles();
    // Keeps equal suggestions on different tiles: 5, 5, 8 raises two separate fives, starting from
    // the right.
    std::vector<bool> taken(tiles.size(), false);
    for (const Tile value : suggested)
        for (std::size_t i = tiles.size(); i-- > 0;)
            if (!taken[i] && !tiles[i]->isUp() && tiles[i]->getValue() == value) {
                taken[i] = true;
                tiles[i]->setUp(true);
                break;
            }
}

// Raises or lowers a tile for the swap, up to three. A tile just lowered is remembered, so that
// moving the finger on it does not raise it again within the same touch; a new touch does.
void CardPanel::selectOnSwap(std::size_t index, Card& tile, FingerAction action) {
    const std::size_t raised = getUpCards().size();
    if (raised > 3) {
        AlarmTip::play("换牌不能多于3张，请重新选择");
    } else if (action == kFingerDown && tile.isUp()) {
        tile.setDown();
        m_lastHuanDownCard = tile;
        kEffectPlayer->play(Effects::AudioCardClick);
    } else if (raised == 3) {
        if (!tile.isUp()) AlarmTip::play("已经选够三张牌了");
    } else if (!tile.isUp() && (action == kFingerDown || m_lastHuanDownCard.get() != &tile)) {
        setCardUp(index, tile, true);
        m_lastHuanDownCard = {};
        kEffectPlayer->play(Effects::AudioCardClick);
    }
}

void CardPanel::onSwapCardRsp(Tiles newValues, const Tiles& received) {
    if (m_seat != SEAT_1) return;
    if (received.empty()) {
        m_handCards = std::move(newValues);
        // The force is needed because the swap may still count as being chosen, when raised tiles
        // otherwise stay up.
        resetHandCards(true);
        return;
    }
    std::vector<hand::SwapTile> tiles;
    for (const Card* tile : handTiles()) tiles.push_back({tile->getValue(), tile->isUp()});
    const auto assigned = hand::assignSwap(tiles, m_handCards, newValues, received);
    // Sorted after assignSwap has compared the new hand in the order in which it came.
    std::sort(newValues.begin(), newValues.end());
    if (!assigned) {
        // The server's hand always wins; a test build says that the exchange could not be shown.
        if (CurrentModelHost && modelHost().isTestBuild()) AlarmTip::play("换牌异常 重新绘制");
        reDrawHandCards(newValues);
        freshHandCardsPos(true);
        return;
    }
    m_handCards = std::move(newValues);
    swapAnimation(*assigned, received);
}

// assigned[i] is the place in the hand of the tile that becomes received[i]: with places 0, 4, 5
// and tiles 7, 7, 2, the tile at place 5 turns into 2. The old faces rise and fade, the remaining
// tiles close up, then the new tiles drop in; with tiles left to slide this takes 550 + 300 + 500
// ms.
void CardPanel::swapAnimation(const std::vector<std::size_t>& assigned, const Tiles& received) {
    const auto tiles = handTiles();
    std::vector<Handle<Card>> swapped;
    for (std::size_t i = 0; i < assigned.size(); ++i) {
        Card& tile = *tiles[assigned[i]];
        tile.setUp(true);
        // The real tile takes its new face at once and hides, so a copy at its raised place shows
        // the old face leaving.
        Card& copy = add<Card>(tile.getValue(), m_coord.handCardBg, m_coord.handCardImage);
        copy.setBgAlign(m_coord.cardAlign);
        copy.setScale(m_coord.handCardScale);
        copy.shiftCardMove(0, 2);
        copy.setPos(tile.getPos());
        copy.setLevel(Card::kUpLevel);
        copy.addPropTranslate(kSwapRiseSlot, {}, {0, -kSwapRise}, {.duration = 500ms, .delay = 50ms});
        copy.addPropTransparency(kSwapFadeSlot, 1, 0, {500ms});
        copy.after(550ms, [&copy] { copy.destroy(); });
        tile.hide();
        tile.setDown();
        tile.resetImageByValueAndType(received[i], m_coord.handCardImage);
        tile.setValue(received[i]);
        swapped.emplace_back(tile);
    }
    after(550ms, [this, swapped] {
        // The old places have to be noted before freshHandCardsPos moves the tiles, or the slide
        // would have no distance to cover.
        std::vector<std::pair<Card*, float>> stayed;
        for (Card* tile : handTiles())
            if (std::none_of(swapped.begin(), swapped.end(), [tile](const auto& s) { return s.get() == tile; }))
                stayed.emplace_back(tile, tile->getOriginPos().x);
        freshHandCardsPos(true);
        for (auto [tile, oldX] : stayed)
            tile->addPropTranslate(kSwapSlideSlot, {oldX - tile->getOriginPos().x, 0}, {}, {300ms}).removeAtEnd();
        after(stayed.empty() ? 0ms : 300ms, [this, swapped] {
            for (const Handle<Card>& tile : swapped) {
                // The hand may have been rebuilt while the animation ran, which leaves these
                // handles empty.
                if (!tile) continue;
                tile->show();
                tile->addPropTranslate(kSwapRiseSlot, {0, -kSwapRise}, {}, {500ms}).removeAtEnd([this] {
                    freshHandCardsPos(true);
                });
            }
        });
    });
}

// A thrown tile that still waits for the server stays in the list but no longer counts as held.
bool CardPanel::hasDingQueCard() const {
    const DingQueType lack = m_data.queType.get();
    return std::ranges::any_of(m_cardsVector, [lack](const Handle<Card>& tile) {
        return tile && !tile->isOuted() && tile->isDingQueCard(lack);
    });
}

// Keeps the lack suit light and the rest dark until the last tile of that suit is gone; then the
// whole hand turns light.
void CardPanel::freshDingQueState() {
    const DingQueType lack = m_data.queType.get();
    if (m_seat != SEAT_1 || !G_RoomCfg->getIsDingQue() || lack == DingQueType::NONE) return;
    const bool any = hasDingQueCard();
    for (Card* tile : handTiles()) {
        if (tile->isDingQueCard(lack) || !any)
            tile->setLightColor();
        else
            tile->setDarkColor();
    }
}

} // namespace mj
