// Additions to the working database made outside the project container: drawing entities and
// blocks. While the model edit bracket is open they go into the bracket's database; otherwise
// each addition opens the working database's entity edit around itself.
#pragma once
#include <cadfw.h>

// Adds a drawing entity to the entity table on the current layer; its id, ERR when there is no
// database or the entity is null.
m4vUniqueID AddDrawingEntity(vDrawDbEntity* entity);

// Adds a block by the database add mode (zavAddDataType): 1 into the block table (the host's
// external block table when one is in force), 2 as a new reference (CZAVInsert) in the model
// space with the placement matrix, the block itself being added first when it is in no
// database yet. Any other mode is refused. Answers the id of what was added, ERR on refusal.
m4vUniqueID AddBlockToDatabase(m4vDbBlock* block);
