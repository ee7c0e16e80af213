/*
 * Gathers the library's node classes into one list, which is why it includes the header of each of
 * them. The entries are addresses of class descriptions, so the list holds no nodes. Bases such as
 * TutorialActionBase are left out: they have pure virtual functions and cannot be made.
 */
#include "Tutorial/Nodes/TutorialNodeKinds.h"

#include "Tutorial/Nodes/TutorialBattleChessDragNode.h"
#include "Tutorial/Nodes/TutorialBattleChessEvoNode.h"
#include "Tutorial/Nodes/TutorialBattleEquipInstallNode.h"
#include "Tutorial/Nodes/TutorialBattlePauseNode.h"
#include "Tutorial/Nodes/TutorialBattleSellEquipNode.h"
#include "Tutorial/Nodes/TutorialBattleWaitEvoNode.h"
#include "Tutorial/Nodes/TutorialClickDialogNode.h"
#include "Tutorial/Nodes/TutorialConditionNode.h"
#include "Tutorial/Nodes/TutorialEnterBattleNode.h"
#include "Tutorial/Nodes/TutorialEntryNode.h"
#include "Tutorial/Nodes/TutorialFUITargetObjectIsVisibleNode.h"
#include "Tutorial/Nodes/TutorialHeroSkillEquipDragGetSoldierNode.h"
#include "Tutorial/Nodes/TutorialLSBattleWaitTimeNode.h"
#include "Tutorial/Nodes/TutorialNodeChessInfoVoiceToggleNode.h"
#include "Tutorial/Nodes/TutorialOpeningPVNode.h"
#include "Tutorial/Nodes/TutorialPanelWaitNode.h"
#include "Tutorial/Nodes/TutorialSyncNode.h"
#include "Tutorial/Nodes/TutorialWaitPanelVisibleChangedNode.h"
#include "Tutorial/Nodes/TutorialWaitTimeNode.h"

namespace Tessvane::Tutorial {

// Each call builds a new list, so what a game adds to its copy does not show up in another call's
// result.
ClassList TutorialNodeKinds() {
    // The condition node takes place 0, so an action's place equals its number: ChessDrag is 4 and
    // stands at index 4. Add a new action at the end, with the next free number, to keep this.
    return {
        &ClassOf<TutorialConditionNode>(),
        &ClassOf<TutorialEntryNode>(),
        &ClassOf<TutorialClickDialogNode>(),
        &ClassOf<TutorialSyncNode>(),
        &ClassOf<TutorialBattleChessDragNode>(),
        &ClassOf<TutorialBattleEquipInstallNode>(),
        &ClassOf<TutorialPanelWaitNode>(),
        &ClassOf<TutorialWaitPanelVisibleChangedNode>(),
        &ClassOf<TutorialBattleSellEquipNode>(),
        &ClassOf<TutorialWaitTimeNode>(),
        &ClassOf<TutorialBattlePauseNode>(),
        &ClassOf<TutorialLSBattleWaitTimeNode>(),
        &ClassOf<TutorialBattleChessEvoNode>(),
        &ClassOf<TutorialEnterBattleNode>(),
        &ClassOf<TutorialBattleWaitEvoNode>(),
        &ClassOf<TutorialOpeningPVNode>(),
        &ClassOf<TutorialFUITargetObjectIsVisibleNode>(),
        &ClassOf<TutorialNodeChessInfoVoiceToggleNode>(),
        &ClassOf<TutorialHeroSkillEquipDragGetSoldierNode>(),
    };
}

} // namespace Tessvane::Tutorial
