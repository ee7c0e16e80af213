#pragma once

#include "Platform/Core/EnumMembers.h"

#include <cstdint>

namespace Tessvane::Tutorial {

// Saved graphs hold the numbers, so a member keeps its number for good.

/// The category that `TutorialGraph::AddNode` gives a node.
enum class ETutorialNodeType : std::int32_t {
    None = 0,
    Action = 1,
    Condition = 2,
};

void DescribeEnum(EnumMembers<ETutorialNodeType>& members);

/// How far a runner has got with a node.
enum class ETutorialNodeStateType : std::int32_t {
    None = 0,
    InProgress = 1,
    Completed = 2,
    Error = 3,
};

void DescribeEnum(EnumMembers<ETutorialNodeStateType>& members);

/// What a runner switches on to perform an action node.
enum class ETutorialActionType : std::int32_t {
    None = 0,
    Entry = 1,
    ClickDialog = 2,
    Sync = 3,
    ChessDrag = 4,
    EquipInstall = 5,
    PanelWait = 6,
    WaitPanelVisibleChanged = 7,
    SellEquip = 8,
    WaitTime = 9,
    BattlePause = 10,
    LSBattleWaitTime = 11,
    CharacterEvo = 12,
    EnterBattle = 13,
    BattleWaitEvo = 14,
    OpeningPV = 15,
    FUITargetObjectIsVisible = 16,
    ChessInfoVoiceToggle = 17,
    HeroSkillEquipDragGetSoldier = 18,
};

void DescribeEnum(EnumMembers<ETutorialActionType>& members);

/// What starts a tutorial.
enum class ETutorialEntryTriggerType : std::int32_t {
    None = 0,
    ShowPanel = 1,
    HidePanel = 2,
    ChessEvo = 3,
    LoginFinish = 4,
    PanelGoTo = 5,
    ManualCall = 6,
};

void DescribeEnum(EnumMembers<ETutorialEntryTriggerType>& members);

/// What a condition asks about. Game code relies on the spelling.
enum class ECondtionType : std::int32_t {
    PanelShow = 0,
    PlayerLevel = 1,
    SpecifiedChess = 2,
    PanelHide = 3,
    ChessAvaEvo = 4,
    StepFinished = 5,
    CurrentBattleStage = 6,
    StagePassed = 7,
};

void DescribeEnum(EnumMembers<ECondtionType>& members);

/// How a condition compares a number.
enum class EOperand : std::int32_t {
    Greater = 0,
    GreaterEqual = 1,
    Less = 2,
    LessEqual = 3,
    Equal = 4,
    NotEqual = 5,
};

void DescribeEnum(EnumMembers<EOperand>& members);

/// How the conditions of one node combine.
enum class EConditionOpType : std::int32_t {
    And = 0,
    Or = 1,
};

void DescribeEnum(EnumMembers<EConditionOpType>& members);

/// Where a condition looks for a piece.
enum class EChessFindType : std::int32_t {
    All = 0,
    Backpack = 1,
    ChessBoard = 2,
    ShowBackpack = 3,
};

void DescribeEnum(EnumMembers<EChessFindType>& members);

} // namespace Tessvane::Tutorial
