// The engine binds content's calls by name: that is what names are for.
const MethodInfo* bind(const TypeInfo& t, const std::string& name) { return t.findMethod(name); }
