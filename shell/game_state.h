// The whole game: the six per-hex tables, every program-wide variable and
// the image handles. One GameState is one running game; tests build many.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editions/edition.h"
#include "shell/codes.h"

namespace platform {
class Platform;
}

namespace game {

// A [column][row][slot] table of signed 32-bit integers in one block.
// Every access goes through at(): outside the table a read gives 0 and a
// write is dropped, so no rule can reach past a table's edge.
class HexTable {
 public:
  HexTable(int cols, int rows, int slots)
      : cols_(cols),
        rows_(rows),
        slots_(slots),
        data_(static_cast<size_t>(cols) * rows * slots, 0) {}

  [[gnu::always_inline]] bool Contains(int c, int r, int k) const {
    return c >= 0 && c < cols_ && r >= 0 && r < rows_ && k >= 0 && k < slots_;
  }
  [[gnu::always_inline]] int32_t& at(int c, int r, int k) {
    if (!Contains(c, r, k)) {
      scratch_ = 0;
      return scratch_;
    }
    return data_[Index(c, r, k)];
  }
  [[gnu::always_inline]] int32_t get(int c, int r, int k) const {
    return Contains(c, r, k) ? data_[Index(c, r, k)] : 0;
  }
  [[gnu::always_inline]] int32_t& operator()(int c, int r, int k) {
    return at(c, r, k);
  }
  [[gnu::always_inline]] int32_t operator()(int c, int r, int k) const {
    return get(c, r, k);
  }

  // Slots [k0, k1) of hex (c, r) set to v, as at() would set them one by
  // one: the part off the table is left alone.
  [[gnu::always_inline]] void FillSlots(int c, int r, int k0, int k1,
                                        int32_t v) {
    if (!Contains(c, r, 0)) return;
    if (k0 < 0) k0 = 0;
    if (k1 > slots_) k1 = slots_;
    int32_t* d = data_.data() + Index(c, r, 0);
    for (int k = k0; k < k1; ++k) d[k] = v;
  }
  // Slots [0, n) of hex (c, r) set from hex (fc, fr) of `from`, as at()
  // and get() would copy them one by one: a slot off `from` reads 0, one
  // off this table is left alone.
  void CopySlots(int c, int r, const HexTable& from, int fc, int fr, int n) {
    if (!Contains(c, r, 0) || n <= 0) return;
    if (from.Contains(fc, fr, 0) && n <= slots_ && n <= from.slots_) {
      std::copy_n(from.data_.begin() + from.Index(fc, fr, 0), n,
                  data_.begin() + Index(c, r, 0));
      return;
    }
    for (int k = 0; k < n; ++k) at(c, r, k) = from.get(fc, fr, k);
  }

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int slots() const { return slots_; }
  std::vector<int32_t>& raw() { return data_; }
  const std::vector<int32_t>& raw() const { return data_; }
  void Fill(int32_t v) { std::fill(data_.begin(), data_.end(), v); }

 private:
  [[gnu::always_inline]] size_t Index(int c, int r, int k) const {
    return (static_cast<size_t>(c) * rows_ + r) * slots_ + k;
  }
  int cols_, rows_, slots_;
  std::vector<int32_t> data_;
  int32_t scratch_ = 0;
};

constexpr int kWorldCols = 152, kWorldRows = 107, kWorldSlots = 33;
constexpr int kViewCols = 51, kViewRows = 36;
constexpr int kViewMapSlots = 32, kViewValueSlots = 31, kGhostSlots = 31;
// The played window inside the view tables.
constexpr int kWindowCols = 48, kWindowRows = 33;

// Slot numbers. Board layer (worldMap, viewMap, ghostMap) and unit-value
// layer (worldValues, viewValues, ghostValues) share one numbering.
namespace slot {
// board layer
constexpr int spare0 = 0, spare1 = 1, unitId = 2, ground = 3;
constexpr int strengthCopy = 4, armourCopy = 5, rangeCopy = 6,
              antiArmourCopy = 7, moraleCopy = 8, movesLeftCopy = 9,
              attacksLeftCopy = 10, maxAttacksCopy = 11, maxMovesCopy = 12,
              ordersCopy = 13;
constexpr int shieldBottom = 14, shieldTop = 15, shieldLeft = 16,
              shieldRight = 17;
constexpr int shieldsHeld = 18, scoredHits = 19, totalKills = 20,
              failedAttacks = 21, hitsReceived = 22;
constexpr int facing = 23, rockets = 24, hexTile = 25, selectedMark = 26,
              targetMark = 27, hexTile2 = 28, hexTile3 = 29, spare30 = 30,
              aiMoved = 31, spare32 = 32;
// unit-value layer
constexpr int unitIdCopy = 2, groundCopy = 3, strength = 4, armour = 5,
              range = 6, antiArmour = 7, morale = 8, movesLeft = 9,
              attacksLeft = 10, maxAttacks = 11, maxMoves = 12, orders = 13;
constexpr int shieldBottomCopy = 14, shieldTopCopy = 15, shieldLeftCopy = 16,
              shieldRightCopy = 17;
constexpr int shieldsHeldCopy = 18, scoredHitsCopy = 19, totalKillsCopy = 20,
              failedAttacksCopy = 21, hitsReceivedCopy = 22;
constexpr int facingCopy = 23, rocketsCopy = 24, hexTileCopy = 25,
              selectedMarkCopy = 26, targetMarkCopy = 27, spare28 = 28,
              spare29 = 29, spare31 = 31;
}  // namespace slot

// Values of the mode variables.
namespace order {  // orderMode
constexpr int kNone = 0, kMove = 1, kAttack = 2;
}
namespace click {  // clickMode: the computer's click by coordinates
constexpr int kNone = 0, kSelect = 2, kTarget = 3;
}
namespace quit {  // escAnswer
constexpr int kYes = 0, kNo = 1, kAsking = 2;
}
namespace opfire {  // opFireState
constexpr int kNone = 0, kShotAllowed = 1, kShotPassed = 2;
}

struct GameState {
  GameState();
  explicit GameState(const Edition& ed);

  Edition edition;

  // ---- tables
  HexTable worldMap{kWorldCols, kWorldRows, kWorldSlots};
  HexTable worldValues{kWorldCols, kWorldRows, kWorldSlots};
  HexTable viewMap{kViewCols, kViewRows, kViewMapSlots};
  HexTable viewValues{kViewCols, kViewRows, kViewValueSlots};
  HexTable ghostMap{kViewCols, kViewRows, kGhostSlots};
  HexTable ghostValues{kViewCols, kViewRows, kGhostSlots};

  // ---- shell and turn
  int menuChoice = 0;
  int viewCol = 0, viewRow = 0;
  int side = 0;
  int turnNumber = 0;
  int computerTurnActive = 0;
  int battleReportShown = 0;
  int escAnswer = quit::kNo;
  int screenModeAnswer = 0;
  // Side letter of two-player play: 0 side A to move, 1 side B.
  int activeSideAB = 0;

  // ---- selection and orders
  int selCol = 0, selRow = 0;
  int tgtCol = 0, tgtRow = 0;
  int orderMode = order::kNone;
  int awaitingTarget = 0;
  int attackArmed = 1;
  int attackOrdered = 0;
  int markCol = 0, markRow = 0;
  int markerX = 0, markerY = 0;
  int tgtMarkerX = 0, tgtMarkerY = 0;
  int attackerCol = 0, attackerRow = 0;
  int attackRange = 1500;
  int showSelection = 1;
  int showTitleBanner = 1;
  int ghostWalkActive = 0;
  int ghostFromCol = 0, ghostFromRow = 0;
  int targetAdjacent = 0;
  int ghostStepTaken = 1;
  int pathStepCounter = 0;  // kept

  // ---- attack results
  int losBlocked = 0;
  int inRange = 0;
  int temZone = 0;
  int hitSide = 0;       // kept
  int flankKind = 0;     // kept
  int shieldHeld = 0;    // kept
  int diagonalPick = 1;  // kept
  int showFireLine = 0;
  int fireLineX1 = 0, fireLineY1 = 0, fireLineX2 = 0, fireLineY2 = 0;
  int swordsX = 0, swordsY = 0;

  // ---- computer opponent
  int clickSelCol = 0, clickSelRow = 0;
  int clickTgtCol = 0, clickTgtRow = 0;
  int clickMode = click::kNone;
  int aiStepDirection = 0;
  int opFireCol = 0, opFireRow = 0;
  int opFireState = opfire::kNone;
  int pauseKey = 0;
  int pauseAfterComputerFire = 1;
  int noEnemyNear = 1;
  int thinkFrame = 0;                                          // kept
  int aiPassDone = 0;                                          // kept
  int savedViewCol = 0, savedViewRow = 0, savedShowDials = 0;  // kept

  // ---- options
  int shieldsOff = 0;
  int opFireOff = 0;
  int facingOff = 0;

  // ---- display toggles
  int showHexGrid = 1;
  int showFlags = 0;
  int showDials = 0;
  int showTerrainLabels = 0;
  int showRangeBox = 0;
  int showAllGround = 0;
  int listLowOrders = 0, listNoMoves = 0, listNoAttacks = 0, listLowMorale = 0,
      listLowStrength = 0;
  int showHeroes = 0;        // kept
  int showFacingArrows = 0;  // kept

  // ---- timers, in frames
  int saveTimer = 2000, loadTimer = 2000, endTurnTimer = 2000;
  int empTimer1 = 0, empTimer2 = 0;  // kept

  // ---- editor
  int editMode = 0;
  int chitPaletteOpen = 0, groundPaletteOpen = 0, tilePaletteOpen = 0;
  int chitCarried = 0, groundCarried = 0, tileCarried = 0;
  int pickedChit = 0, pickedGround = 0, pickedTile = 0;
  int eraseMode = 0;
  int copyFromCol = 0, copyFromRow = 0;  // kept

  // ---- message panel
  std::string msgLine1, msgLine2, msgLine3, msgLine4, msgLine5;

  // ---- unit boxes
  int selRockets = 0;
  int facingScratch1 = 0, facingScratch2 = 0;

  // ---- tallies and score (never reset)
  int friendlyUnits = 0, friendlyStrength = 0, friendlyArmour = 0,
      friendlyAntiArmour = 0, friendlyAntiArmouredUnits = 0,
      friendlyArmouredUnits = 0;
  int enemyUnits = 0, enemyStrength = 0, enemyArmour = 0, enemyAntiArmour = 0,
      enemyAntiArmouredUnits = 0, enemyArmouredUnits = 0;
  int friendlyTotal = 0, enemyTotal = 0, balanceTotal = 0, baseScore = 0;
  int lastFriendlyUnits = 0, lastFriendlyStrength = 0,
      lastFriendlyArmouredUnits = 0, lastFriendlyArmour = 0,
      lastFriendlyAntiArmouredUnits = 0, lastFriendlyAntiArmour = 0;
  int lastEnemyUnits = 0, lastEnemyStrength = 0, lastEnemyArmouredUnits = 0,
      lastEnemyArmour = 0, lastEnemyAntiArmouredUnits = 0,
      lastEnemyAntiArmour = 0;
  int lastBaseScore = 0;

  // ---- working values of single drivers (not reset); each block is
  // its own driver's
  // -- scenario menu and main loop
  // -- player orders and end of turn
  int opFireDue = 1;  // opportunity fire due in this long-move pass
  int stepFromCol = 0, stepFromRow = 0;  // selection before the step
  // -- computer turn and opponent
  // -- board view

  // ---- images: handles, 0 = none
  // first batch
  int imgNumBox = 0;
  std::array<int, 10> imgDigit{};  // imgDigit0 .. imgDigit9
  int imgOkGo = 0, imgOkNo = 0, imgEndTurn = 0, imgLists = 0, imgRocket = 0,
      imgMapButton = 0, imgArrow = 0;
  std::array<int, 9> imgThink{};  // imgThink0 .. imgThink8
  int imgValueBox = 0, imgEndTurn2 = 0, imgBackButton = 0, imgMessageBack = 0,
      imgMessageBack2 = 0, imgShields = 0;
  int imgShieldPip = 0, imgShieldPip1 = 0, imgShieldPip2 = 0, imgShieldPip3 = 0,
      imgShieldPip4 = 0;
  std::array<int, 10> imgTooltip{};  // imgTooltip0 .. imgTooltip9
  int imgPanelCover = 0, imgEmpFlash = 0, imgJumpMap = 0, imgPointer = 0;
  int imgToggleHeroes = 0, imgToggleAttacks = 0, imgToggleMoves = 0,
      imgToggleOrders = 0, imgToggleMorale = 0, imgToggleStrength = 0,
      imgToggleGround = 0, imgToggleRange = 0, imgToggleFlags = 0,
      imgToggleDials = 0;
  int imgReminder = 0, imgReminder2 = 0;
  int imgMark1 = 0, imgMark2 = 0, imgMark3 = 0, imgMark4 = 0, imgMark5 = 0,
      imgMark6 = 0;
  int imgToggleOn = 0, imgReportBack = 0;
  int imgTemPlus2 = 0, imgTemPlus1 = 0, imgTemMinus2 = 0, imgTemMinus1 = 0,
      imgNoLos = 0;
  // second batch
  int imgBaseHex = 0, imgBaseHex2 = 0, imgYesNoDone = 0;
  int imgChitPaletteButton = 0, imgGroundPaletteButton = 0,
      imgTilePaletteButton = 0;
  int imgTilePaletteBack = 0, imgPaletteBack = 0, imgEraseButton = 0;
  int imgSaveButton = 0, imgLoadButton = 0, imgDone = 0, imgSwords = 0,
      imgSwordsMessage = 0, imgSwordsMessage2 = 0;
  int imgBoard = 0, imgChits = 0, imgChitsSmall = 0, imgHexTiles = 0,
      imgGround = 0, imgMenuSlot = 0;
  // scenario menu: previews in folder-table order (choices 1-9, 11-19,
  // 21-29, 100), then the backdrop
  std::array<int, 28> imgScenarioPreview{};
  int imgMenuBackdrop = 0;
  std::array<std::string, 10> menuLabels;
};

// World window <-> view tables at the origin (viewCol, viewRow).
void LoadWindow(GameState& g);
void LoadWindowMarksCleared(GameState& g);
void SaveWindow(GameState& g);
void ResetGameState(GameState& g);
void InitViewMargins(GameState& g);

// Message panel, all five lines at once.
void SetMessage(GameState& g, std::string l1, std::string l2, std::string l3,
                std::string l4, std::string l5);

// Side of a unit id: 0 for 1..49, 1 for 50..99, -1 otherwise.
inline int SideOfId(int id) {
  if (unit::IsSide0(id)) return 0;
  if (unit::IsSide1(id)) return 1;
  return -1;
}

}  // namespace game
