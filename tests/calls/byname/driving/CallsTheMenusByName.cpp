// A drive that settles itself through the menu behaviour's registered method name.
void settle(Component& menu) {
    if (const MethodInfo* m = menu.typeInfo().findMethod("levelCompleted")) m->call(menu, {});
}
Component* quests(SceneObject& o) { return o.GetComponent("Quest_Calculation"); }
