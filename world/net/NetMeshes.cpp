// The net's models follow the cloth: each bound vertex takes its grid or antenna
// point, and the moved vertices go to the model's buffer.
#include "world/net/Net.h"

#include "graphics/models/Model.h"

// A vertex position is rebuilt from its simulated point plus the offset stored at binding, so
// errors do not build up from frame to frame; nothing but x, y and z is written. Entry i of a
// binding list belongs to vertex i, the order in which BindModels fills the lists.
void Net::UpdateMeshes()
{
    if (!animating) return;
    if (netModel)
        for (int s = 0; s < netModel->submeshCount && s < static_cast<int>(meshBindings.size()); ++s) {
            ModelSubmesh& submesh = netModel->submeshes[s];
            for (size_t i = 0; i < submesh.vertices.size() && i < meshBindings[s].size(); ++i) {
                const NetVertexBinding& binding = meshBindings[s][i];
                // An unbound vertex carries row 6, past the grid's last row, and keeps the
                // position it already has.
                if (binding.row >= kNetRows) continue;
                const Vec3& g = grid[binding.row][binding.column];
                submesh.vertices[i].x = g.x + binding.offset.x;
                // Cancels the drop by kNetDrop that Draw applies to the whole net.
                submesh.vertices[i].y = g.y + binding.offset.y + kNetDrop;
                submesh.vertices[i].z = g.z + binding.offset.z;
            }
            netModel->UploadVertices(s);
        }
    if (feelerModel && feelerModel->submeshCount > 0) {
        ModelSubmesh& submesh = feelerModel->submeshes[0];
        for (size_t i = 0; i < submesh.vertices.size() && i < feelerBindings.size(); ++i) {
            const NetVertexBinding& binding = feelerBindings[i];
            if (binding.row >= 2) continue;
            const Vec3& p = antennas[binding.row][binding.column];
            submesh.vertices[i].x = p.x + binding.offset.x;
            submesh.vertices[i].y = p.y + binding.offset.y + kNetDrop;
            submesh.vertices[i].z = p.z + binding.offset.z;
        }
        feelerModel->UploadVertices(0);
    }
}
