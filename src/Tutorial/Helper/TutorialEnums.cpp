/*
 * Pairs the values of the tutorial enums with text names, in one `DescribeEnum` overload for each
 * enum. The overloads differ only in their parameter, so the enum type inside `EnumMembers`
 * selects the one that runs. Each `using enum` is local to its function, which lets several enums
 * have a `None` without a clash. The names are written out by hand, so a new or renamed enumerator
 * needs its line here changed too.
 */
#include "Tutorial/Helper/TutorialEnums.h"

namespace Tessvane::Tutorial {

// `TutorialGraph::AddNode` sets `Action` or `Condition` from the class of the node; it never
// assigns `None`.
void DescribeEnum(EnumMembers<ETutorialNodeType>& members) {
    using enum ETutorialNodeType;
    members.Named("None", None);
    members.Named("Action", Action);
    members.Named("Condition", Condition);
}

void DescribeEnum(EnumMembers<ETutorialNodeStateType>& members) {
    using enum ETutorialNodeStateType;
    members.Named("None", None);
    members.Named("InProgress", InProgress);
    members.Named("Completed", Completed);
    members.Named("Error", Error);
}

// `Entry` is the value by which `TutorialGraph::GetEntryNode` recognises the start of a tutorial.
void DescribeEnum(EnumMembers<ETutorialActionType>& members) {
    using enum ETutorialActionType;
    members.Named("None", None);
    members.Named("Entry", Entry);
    members.Named("ClickDialog", ClickDialog);
    members.Named("Sync", Sync);
    members.Named("ChessDrag", ChessDrag);
    members.Named("EquipInstall", EquipInstall);
    members.Named("PanelWait", PanelWait);
    members.Named("WaitPanelVisibleChanged", WaitPanelVisibleChanged);
    members.Named("SellEquip", SellEquip);
    members.Named("WaitTime", WaitTime);
    members.Named("BattlePause", BattlePause);
    members.Named("LSBattleWaitTime", LSBattleWaitTime);
    members.Named("CharacterEvo", CharacterEvo);
    members.Named("EnterBattle", EnterBattle);
    members.Named("BattleWaitEvo", BattleWaitEvo);
    members.Named("OpeningPV", OpeningPV);
    members.Named("FUITargetObjectIsVisible", FUITargetObjectIsVisible);
    members.Named("ChessInfoVoiceToggle", ChessInfoVoiceToggle);
    members.Named("HeroSkillEquipDragGetSoldier", HeroSkillEquipDragGetSoldier);
}

// `ShowPanel` and `HidePanel` are triggers; the conditions `PanelShow` and `PanelHide` belong to
// `ECondtionType` and are separate values with reversed names.
void DescribeEnum(EnumMembers<ETutorialEntryTriggerType>& members) {
    using enum ETutorialEntryTriggerType;
    members.Named("None", None);
    members.Named("ShowPanel", ShowPanel);
    members.Named("HidePanel", HidePanel);
    members.Named("ChessEvo", ChessEvo);
    members.Named("LoginFinish", LoginFinish);
    members.Named("PanelGoTo", PanelGoTo);
    members.Named("ManualCall", ManualCall);
}

// These kinds match the cases of `TutorialCondition::Title`, so a new one needs a title there as
// well. There is no `None`, and `TutorialCondition::Blank` uses `PanelShow` as its placeholder.
void DescribeEnum(EnumMembers<ECondtionType>& members) {
    using enum ECondtionType;
    members.Named("PanelShow", PanelShow);
    members.Named("PlayerLevel", PlayerLevel);
    members.Named("SpecifiedChess", SpecifiedChess);
    members.Named("PanelHide", PanelHide);
    members.Named("ChessAvaEvo", ChessAvaEvo);
    members.Named("StepFinished", StepFinished);
    members.Named("CurrentBattleStage", CurrentBattleStage);
    members.Named("StagePassed", StagePassed);
}

// A new `TutorialCondition` starts with `Greater` as its `LevelOp`, which excludes equality.
void DescribeEnum(EnumMembers<EOperand>& members) {
    using enum EOperand;
    members.Named("Greater", Greater);
    members.Named("GreaterEqual", GreaterEqual);
    members.Named("Less", Less);
    members.Named("LessEqual", LessEqual);
    members.Named("Equal", Equal);
    members.Named("NotEqual", NotEqual);
}

void DescribeEnum(EnumMembers<EConditionOpType>& members) {
    using enum EConditionOpType;
    members.Named("And", And);
    members.Named("Or", Or);
}

// `All` is what a new `TutorialCondition` starts with.
void DescribeEnum(EnumMembers<EChessFindType>& members) {
    using enum EChessFindType;
    members.Named("All", All);
    members.Named("Backpack", Backpack);
    members.Named("ChessBoard", ChessBoard);
    members.Named("ShowBackpack", ShowBackpack);
}

} // namespace Tessvane::Tutorial
