// Makes the components of the entity templates known, and says which physics layers meet. Called once from the app.
#pragma once

namespace battle {

void RegisterEntities();

} // namespace battle
