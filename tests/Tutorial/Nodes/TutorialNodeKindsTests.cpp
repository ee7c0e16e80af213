/*
 * Pins down what stored tutorial assets and the editor depend on: class names, titles, menu paths,
 * saved fields with their defaults, enumeration numbers, and the notes attached to fields. The
 * helpers reach all of this through the reflected class information rather than through the
 * members. Outline turns an object into one line of text for comparison with a table, and an
 * address check then shows that each name belongs to its own member. The later tests run the
 * checks, reactions and choices found in the field notes.
 */
#include "Tutorial/Nodes/TutorialNodeKinds.h"

#include "Platform/Core/Destruction.h"
#include "Support/Graphs.h"
#include "Tutorial/Graph/TutorialGraph.h"
#include "Tutorial/Helper/TutorialChessDragInfo.h"
#include "Tutorial/Nodes/TutorialBattleChessEvoNode.h"
#include "Tutorial/Nodes/TutorialClickDialogNode.h"
#include "Tutorial/Nodes/TutorialConditionNode.h"
#include "Tutorial/Nodes/TutorialEnterBattleNode.h"
#include "Tutorial/Nodes/TutorialFUITargetObjectIsVisibleNode.h"
#include "Tutorial/Nodes/TutorialLSBattleWaitTimeNode.h"
#include "Tutorial/Nodes/TutorialPanelWaitNode.h"
#include "Tutorial/Nodes/TutorialWaitPanelVisibleChangedNode.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

namespace Tessvane::Testing {
namespace {

using namespace Tutorial;
using testing::ElementsAre;
using testing::Pair;

/// Spells saved fields as "Name=value", so that one line shows their order, types and values. A record is given by its
/// class, a vector by its numbers, and a port field is followed by "(one)" or "(many)".
class Outline final : public ValueVisitor {
public:
    // Passing the number of fields of a base class as firstField leaves those out, since the saved
    // fields of the base come first. The visitor only writes the value, so the name is written
    // before the visit and the port suffix after it.
    static std::string Of(AnyInstance owner, std::size_t firstField = 0) {
        Outline outline;
        const std::vector<FieldInfo>& fields = owner.Class().SavedFields();
        for (std::size_t index = firstField; index < fields.size(); ++index) {
            outline._text << (index > firstField ? " " : "") << fields[index].Name << '=';
            fields[index].In(owner).Accept(outline);
            // The suffix follows from the settings in the field's notes, not from its type.
            // HookPaths is a vector with such settings and so comes out as "[0](one)".
            if (const auto* port = fields[index].Notes.Find<PortSettings>()) {
                outline._text << (port->Connections == ConnectionKind::One ? "(one)" : "(many)");
            }
        }
        return outline._text.str();
    }

    void OnBool(bool& value) override { _text << (value ? "true" : "false"); }
    void OnInteger(std::int64_t& value, std::int64_t /*lowest*/, std::int64_t highest) override {
        // Integers of different widths arrive here as the same type, and only the upper limit
        // tells them apart. A 64-bit zero is spelled "0L" and a 32-bit one "0", so changing a
        // field's width shows in the text.
        _text << value << (highest > INT32_MAX ? "L" : "");
    }
    void OnFloat(float& value) override { _text << value << 'f'; }
    void OnText(std::string& value) override { _text << '\'' << value << '\''; }
    void OnReference(const AnyRef& /*value*/) override { _text << "reference"; }
    void OnOptional(AnyList& /*value*/) override { _text << "optional"; }
    void OnList(AnyList& value) override { _text << '[' << value.Size() << ']'; }

    void OnRecord(AnyInstance value) override {
        const std::string& name = value.Class().Name();
        // The two vector types are spelled by their components, so (168, 750) gives "168f750f".
        // Another record gives only its class name without namespaces: the text after the last
        // colon, or the whole name if there is none. Its own fields therefore need an outline of
        // their own.
        if (!name.ends_with("Vector2") && !name.ends_with("Vector4")) {
            _text << name.substr(name.rfind(':') + 1);
            return;
        }
        for (const FieldInfo& field : value.Class().SavedFields()) field.In(value).Accept(*this);
    }

private:
    std::ostringstream _text;
};

// One expected row for an action. MenuItem takes the title unless a row gives it, which only kinds
// whose menu text differs from their title need to do.
struct Kind {
    std::string Class;
    std::string Title;
    std::string Look; ///< Width and tint.
    std::string OwnFields;
    std::string MenuItem = Title;
};

// Joins the two optional notes without a separator: "250#008B8B" has both, "300" only a width,
// "#8B008B" only a tint, and a class with neither gives an empty text.
std::string LookOf(const ClassInfo& type) {
    const auto* width = type.Notes().Find<DisplayWidth>();
    const auto* tint = type.Notes().Find<DisplayTint>();
    return (width != nullptr ? std::to_string(width->Pixels) : "") + (tint != nullptr ? tint->Hex : "");
}

/// None for a value of any other type.
template <class... Types>
const void* AddressAsOneOf(AnyValue value) {
    // The fold tries the listed types in turn and keeps the earlier address where a type does not
    // match. The type is compared before the value is accessed, so As is only used with the type
    // the value really has.
    const void* address = nullptr;
    ((address = value.Type() == typeid(Types) ? &value.As<Types>() : address), ...);
    return address;
}

// Relies on members declared later lying at higher addresses. The comparison is strict, so two
// names bound to the same member fail as well as two that were swapped.
void ExpectFieldsInDeclarationOrder(AnyInstance owner) {
    const void* previous = nullptr;
    for (const FieldInfo& field : owner.Class().SavedFields()) {
        SCOPED_TRACE(owner.Class().Name() + "::" + field.Name);
        const void* address =
            AddressAsOneOf<bool, std::int32_t, std::int64_t, float, std::string, Vector2, Vector4,
                           std::vector<std::string>, std::vector<TutorialCondition>, EnterPort, ExitPort, FailPort,
                           PanelDefine, TutorialShowPanelTriggerData, TutorialDialogInfo, TutorialChessDragInfo,
                           ETutorialNodeType, ETutorialEntryTriggerType, ECondtionType, EOperand, EConditionOpType,
                           EChessFindType>(field.In(owner));
        // A type that is not listed above gives null, which would make the comparison meaningless.
        // The assertion leaves only this function, so the caller goes on with its next object.
        ASSERT_NE(address, nullptr) << "Add the field's type to the list.";
        // std::less orders pointers to separate objects too, which the built-in operator does not
        // promise.
        EXPECT_TRUE(previous == nullptr || std::less()(previous, address));
        previous = address;
    }
}

/// The members' names by number, from 0 to the first number without one.
template <class Enum>
std::string NamesByNumber() {
    std::string names;
    // The walk ends at the first gap, so a member numbered beyond a gap or below zero would be
    // missing from the text. The position of a name in the result is therefore its number.
    for (std::int32_t number = 0; const auto* member = MembersOf<Enum>().Find(Enum{number}); ++number) {
        names += (number > 0 ? " " : "") + member->Name;
    }
    return names;
}

// The field must carry a FieldCheck, as the result of the lookup is used without a test for null.
bool Passes(AnyInstance owner, std::string_view field) {
    return owner.Class().Field(field).Notes.Find<FieldCheck>()->Passes(owner);
}

/// Sets a flag as an inspector does.
void Edit(AnyInstance owner, std::string_view field, bool value) {
    // The value is stored before the reaction runs, because the reaction gets only the owner and
    // has to read the new value from it.
    SavedValue<bool>(owner, field) = value;
    owner.Class().Field(field).Notes.Find<FieldReaction>()->Run(owner);
}

template <class Value>
std::vector<std::pair<std::string, Value>> Choices(AnyInstance owner, std::string_view field) {
    std::vector<std::pair<std::string, Value>> choices;
    // Value must be exactly the type the choices were stored with. any_cast does not convert and
    // throws otherwise.
    for (const auto& item : owner.Class().Field(field).Notes.Find<FieldChoices>()->Items(owner)) {
        choices.emplace_back(item.Text, std::any_cast<Value>(item.Value));
    }
    return choices;
}

class TutorialNodeKindsTest : public testing::Test {
protected:
    Ref<TutorialGraph> graph = Make<TutorialGraph>();
};

TEST_F(TutorialNodeKindsTest, EveryActionHasItsNumberTitleLookAndFields) {
    // The order of the rows matters: the row at index n describes the action with number n + 1.
    // WaitTime is at index 8 and has number 9, so a new action goes at the end.
    const std::vector<Kind> actions{
        {"Entry", "引导开始", "250#008B8B",
         "TriggerType=0 TriggerOtherTutorialOnEnd=true ShowPanelTriggerData=TutorialShowPanelTriggerData "
         "HidePanelTriggerData=TutorialShowPanelTriggerData Force=true",
         "开始"},
        {"ClickDialog", "点击对话引导", "300",
         "ShowDialog=false DialogInfo=TutorialDialogInfo ShowMask=false NeedFindTarget=false PanelId=PanelDefine "
         "GuidePath='' MaskMargin=0f0f0f0f ShowClick=true FingerOffset=0f0f FingerRotAngle=0 ForceClick=true "
         "FingerAddToTarget=false UnforceClickExitPort=ExitPort(one) HookPaths=[0](one)"},
        {"Sync", "同步上传", "#8B008B", "UploadSync=true"},
        {"BattleChessDrag", "棋子拖动", "300",
         "ShowDialog=false DialogInfo=TutorialDialogInfo DragFrom=TutorialChessDragInfo DragTo=TutorialChessDragInfo "
         "IsShowMask=false MaskSize=0f0f"},
        {"BattleEquipInstall", "穿戴装备", "300",
         "DialogInfo=TutorialDialogInfo DragFrom=0 DragTo=TutorialChessDragInfo IsShowMask=false MaskSize=0f0f"},
        {"PanelWait", "窗口等待固定时间", "",
         "WaitTime=1000 PanelId=PanelDefine Touchable=true CancelPort=ExitPort(many)"},
        {"WaitPanelVisibleChanged", "等待窗口显示状态变化", "", "PanelId=PanelDefine IsOpen=true"},
        {"BattleSellEquip", "出售装备", "300", "DialogInfo=TutorialDialogInfo DragFrom=0 DragTo=700f700f"},
        {"WaitTime", "等待固定时间", "", "WaitTime=1000 Touchable=true"},
        {"BattlePause", "战斗暂停", "", "Resume=false"},
        {"LSBattleWaitTime", "战斗中等待固定时间", "", "WaitTime=1000 CancelPort=ExitPort(many)"},
        {"BattleChessEvo", "手指指向棋子进化", "", "CharacterCfgId=0 FailExit=FailPort(one)"},
        {"EnterBattle", "进入战斗", "", "BattleMode=2 ZoneId=0 StageId=0"},
        {"BattleWaitEvo", "战斗中等待进化", "", "CharacterEvoId=0"},
        {"OpeningPV", "游戏开始PV", "", ""},
        {"FUITargetObjectIsVisible", "目标对象是否可见", "",
         "panelId=PanelDefine targetPath='' NotVisibleExitPort=ExitPort(one)"},
        {"NodeChessInfoVoiceToggle", "棋子信息语音", "", "EnableVoice=true", "棋子信息语音控制"},
        {"HeroSkillEquipDragGetSoldier", "英雄技能装备拖动合成棋子", "300",
         "DialogInfo=TutorialDialogInfo DragFrom=0 DragTo=0 IsShowMask=false MaskSize=0f0f"},
    };
    const ClassList classes = TutorialNodeKinds();
    // The class at position 0 has no row here. The assertion ends the test on a mismatch, since
    // the loop would otherwise read past the end of the table.
    ASSERT_EQ(classes.size(), actions.size() + 1);

    for (std::size_t number = 1; number < classes.size(); ++number) {
        const Kind& kind = actions[number - 1];
        SCOPED_TRACE(kind.Class);
        const Ref<TutorialActionBase> node = graph->AddNode(classes[number]).As<TutorialActionBase>();
        EXPECT_EQ(node->Class().Name(), "Tessvane::Tutorial::Tutorial" + kind.Class + "Node");
        EXPECT_EQ(static_cast<std::size_t>(node->ActionType()), number);
        EXPECT_EQ(node->Name(), kind.Title);
        EXPECT_EQ(node->Class().Notes().Find<MenuPath>()->Path, "教程/行为/" + kind.MenuItem);
        EXPECT_EQ(LookOf(node->Class()), kind.Look);
        // The fields shared by every action are skipped here, so a row lists only what its own
        // class adds.
        EXPECT_EQ(Outline::Of(*node, ClassOf<TutorialActionBase>().SavedFields().size()), kind.OwnFields);
    }
}

TEST_F(TutorialNodeKindsTest, TheConditionNodeTheRecordsAndTheGraphHaveTheirDefaults) {
    const Ref<TutorialConditionNode> node = graph->AddNode<TutorialConditionNode>();
    EXPECT_EQ(node->Name(), "条件");
    EXPECT_EQ(node->Class().Notes().Find<MenuPath>()->Path, "教程/条件");
    EXPECT_EQ(LookOf(node->Class()), "250#8B0000");
    // No field is skipped this time, so the line begins with the shared ones. Id is 1 because this
    // is the first node of the graph, and NodeType 2 is Condition.
    EXPECT_EQ(Outline::Of(*node), "Id=1 NodeType=2 Comment='' Enter=EnterPort(many) Exit=ExitPort(one) Conditions=[0] "
                                  "OpType=0 WaitUntilSuccess=false FailExit=FailPort(one)");
    EXPECT_EQ(node->GetEnterPort()->Settings().Shown, BackingValueShown::WhileUnconnected);

    // Takes the record by value, which gives a temporary an address for the visitor to read from.
    const auto outline = [](auto record) { return Outline::Of(record); };
    EXPECT_EQ(outline(PanelDefine()), "Id='Invalid'");
    EXPECT_EQ(outline(TutorialShowPanelTriggerData()), "Panel=PanelDefine");
    EXPECT_EQ(outline(TutorialDialogInfo()),
              "DialogHeadIcon='hero_1' DialogLocId=[0] IsRelativePos=false DialogPos=168f750f DialogAutoEndTime=0L "
              "SoundVoice='' AutoShowClickFingerDelay=true ShowClickFingerDelayMillisecond=0");
    EXPECT_EQ(outline(TutorialChessDragInfo()), "GridIndex=-1 BackPackIndex=-1");
    // The condition is built with a type other than number 0, so "CondtionType=3" shows that the
    // constructor stores its argument.
    EXPECT_EQ(outline(TutorialCondition(ECondtionType::PanelHide)),
              "CondtionType=3 Panel=PanelDefine PlayerLevel=0 LevelOp=0 UnitCfgId=0 ChessFindType=0 "
              "HidePanelId=PanelDefine StepUid=0 CurrentBattleStageId=0 StagePassedId=0");
    EXPECT_NE(ClassOf<TutorialCondition>().Field("CondtionType").Notes.Find<HiddenField>(), nullptr);

    const auto* menuEntry = graph->Class().Notes().Find<NewAssetEntry>();
    EXPECT_EQ(menuEntry->MenuPath + ' ' + menuEntry->DefaultFileName, "新手教程/教程引导编辑器 guide");
}

// The two tests above fix the order of the names, but cannot tell apart members with the same default. The members are
// declared in that order too, so a name that is bound to the wrong one shows in their addresses.
TEST_F(TutorialNodeKindsTest, EverySavedNameIsBoundToItsOwnMember) {
    // The graph keeps each added node, so the reference stays valid during the check even though
    // the returned handle is a temporary.
    for (const ClassInfo* kind : TutorialNodeKinds()) ExpectFieldsInDeclarationOrder(*graph->AddNode(kind));

    const auto expectOfRecords = [](auto... records) { (ExpectFieldsInDeclarationOrder(records), ...); };
    // The records are checked separately because the node check sees each of them as a single
    // field. The vectors are included because Outline spells them through their saved fields.
    expectOfRecords(PanelDefine(), TutorialShowPanelTriggerData(), TutorialDialogInfo(), TutorialChessDragInfo(),
                    TutorialCondition(ECondtionType::PanelHide), Vector2(), Vector4());
}

// Stored assets rely on these, so a new member goes at the end.
TEST_F(TutorialNodeKindsTest, EnumerationsKeepTheirNumbersAndNames) {
    // The numbers are implied by position: Condition stands third and so has number 2, the value
    // seen in the outline of the condition node. Inserting a name in the middle would shift all
    // those after it.
    EXPECT_EQ(NamesByNumber<ETutorialNodeType>(), "None Action Condition");
    EXPECT_EQ(NamesByNumber<ETutorialNodeStateType>(), "None InProgress Completed Error");
    EXPECT_EQ(NamesByNumber<ETutorialActionType>(),
              "None Entry ClickDialog Sync ChessDrag EquipInstall PanelWait WaitPanelVisibleChanged SellEquip WaitTime "
              "BattlePause LSBattleWaitTime CharacterEvo EnterBattle BattleWaitEvo OpeningPV FUITargetObjectIsVisible "
              "ChessInfoVoiceToggle HeroSkillEquipDragGetSoldier");
    EXPECT_EQ(NamesByNumber<ETutorialEntryTriggerType>(),
              "None ShowPanel HidePanel ChessEvo LoginFinish PanelGoTo ManualCall");
    EXPECT_EQ(NamesByNumber<ECondtionType>(),
              "PanelShow PlayerLevel SpecifiedChess PanelHide ChessAvaEvo StepFinished CurrentBattleStage StagePassed");
    EXPECT_EQ(NamesByNumber<EOperand>(), "Greater GreaterEqual Less LessEqual Equal NotEqual");
    EXPECT_EQ(NamesByNumber<EConditionOpType>(), "And Or");
    EXPECT_EQ(NamesByNumber<EChessFindType>(), "All Backpack ChessBoard ShowBackpack");
}

TEST_F(TutorialNodeKindsTest, GettersGiveTheirOwnOutputOrNone) {
    EXPECT_EQ(graph->AddNode<TutorialClickDialogNode>()->GetUnForceClickExitPort()->Name(), "UnforceClickExitPort");
    EXPECT_EQ(graph->AddNode<TutorialPanelWaitNode>()->GetCancelExitPort()->Name(), "CancelPort");
    EXPECT_EQ(graph->AddNode<TutorialLSBattleWaitTimeNode>()->GetCancelExitPort()->Name(), "CancelPort");
    EXPECT_EQ(graph->AddNode<TutorialBattleChessEvoNode>()->GetFailExitPort()->Name(), "FailExit");
    EXPECT_EQ(graph->AddNode<TutorialFUITargetObjectIsVisibleNode>()->GetNotVisibleExitPort()->Name(),
              "NotVisibleExitPort");

    const Ref<TutorialConditionNode> condition = graph->AddNode<TutorialConditionNode>();
    // With its port destroyed, the getter has to yield null, and the reaction that would clear
    // this exit has to cope with its absence.
    DestroyImmediate(condition->GetFailExitPort());
    EXPECT_TRUE(IsNull(condition->GetFailExitPort()));
    EXPECT_NO_THROW(Edit(*condition, "WaitUntilSuccess", true));
}

TEST_F(TutorialNodeKindsTest, ChecksPassOnceTheirFieldIsFilledIn) {
    const Ref<TutorialEntryNode> entry = graph->AddNode<TutorialEntryNode>();
    const Ref<TutorialClickDialogNode> click = graph->AddNode<TutorialClickDialogNode>();
    // Reads the objects anew at each call, so the same five checks can be compared before and
    // after the edits.
    const auto results = [&] {
        return std::vector{Passes(*entry, "TriggerType"), Passes(*click, "GuidePath"), Passes(click->PanelId, "Id"),
                           Passes(click->DialogInfo, "DialogLocId"), Passes(click->DialogInfo, "DialogHeadIcon")};
    };
    // Only the head icon has a default that passes, 'hero_1'. The panel's default 'Invalid' does
    // not count as filled in.
    EXPECT_THAT(results(), ElementsAre(false, false, false, false, true));

    entry->TriggerType = ETutorialEntryTriggerType::ManualCall;
    click->GuidePath = "button";
    click->PanelId.Id = "";
    click->DialogInfo.DialogLocId = {""};
    click->DialogInfo.DialogHeadIcon = "";
    EXPECT_THAT(results(), ElementsAre(true, true, true, true, false));
}

TEST_F(TutorialNodeKindsTest, AFlagThatClosesAnExitClearsItWhenSetAndOnlyThen) {
    const Ref<TutorialClickDialogNode> click = graph->AddNode<TutorialClickDialogNode>();
    const Ref<TutorialConditionNode> condition = graph->AddNode<TutorialConditionNode>();
    Connect(click, "Exit", condition, "Enter");
    Connect(click, "UnforceClickExitPort", condition, "Enter");
    Connect(condition, "FailExit", click, "Enter");

    // None of these edits may cut a link. Setting NeedFindTarget closes neither exit, and the
    // other two flags are written as false, so both links into the condition and the one back into
    // the click node remain.
    Edit(*click, "NeedFindTarget", true);
    Edit(*click, "ForceClick", false);
    Edit(*condition, "WaitUntilSuccess", false);
    EXPECT_EQ(condition->GetEnterPort()->Connections().size(), 2U);
    EXPECT_EQ(Peers(click, "Enter"), "条件.FailExit");

    Edit(*click, "ForceClick", true);
    Edit(*condition, "WaitUntilSuccess", true);
    // ForceClick cleared only UnforceClickExitPort, so the link from Exit survives.
    // WaitUntilSuccess cleared FailExit, which was the only link into the click node.
    EXPECT_EQ(Peers(condition, "Enter"), "点击对话引导.Exit");
    EXPECT_EQ(Peers(click, "Enter"), "");
}

TEST_F(TutorialNodeKindsTest, DropDownListsOfferTheirValuesInOrder) {
    // The single choice has the same value as the field's default, so a new node already shows a
    // valid entry.
    EXPECT_THAT(Choices<std::int32_t>(*Make<TutorialEnterBattleNode>(), "BattleMode"), ElementsAre(Pair("战役", 2)));
    EXPECT_THAT(Choices<bool>(*Make<TutorialWaitPanelVisibleChangedNode>(), "IsOpen"),
                ElementsAre(Pair("打开", true), Pair("关闭", false)));

    std::string conditions;
    // Each choice is a whole condition, not just a number. Writing its type before its text shows
    // in one line that the two match and that the list follows the numbering.
    for (const auto& [text, condition] : Choices<TutorialCondition>(*Make<TutorialConditionNode>(), "Conditions")) {
        conditions += std::to_string(static_cast<int>(condition.CondtionType)) + text;
    }
    EXPECT_EQ(conditions,
              "0窗口显示1玩家等级2玩家战斗中有特定棋子3窗口关闭4棋子可进化5步骤完成6当前战斗关卡7已通过战斗关卡");
    // A number outside the enumeration has no title, and asking for it must not fail.
    EXPECT_EQ(TutorialCondition(ECondtionType{-1}).Title(), std::nullopt);
}

} // namespace
} // namespace Tessvane::Testing
